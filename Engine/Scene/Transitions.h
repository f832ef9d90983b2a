#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

/// How one scene gives way to the next. Both are on stage meanwhile, and no touch is dispatched.
struct Transition {
    enum class Kind { Cut, Fade, CrossFade };

    /// Out to `color` in the first half, in from it in the second.
    static Transition fade(float duration, Color3B color = kBlack) { return {Kind::Fade, duration, color}; }
    static Transition crossFade(float duration) { return {Kind::CrossFade, duration, kBlack}; }

    /// Draws the state at `progress` (0..1).
    void draw(Renderer& renderer, Node& outgoing, Node& incoming, float progress) const;

    Kind kind = Kind::Cut;
    float duration = 0;
    Color3B color = kBlack;
};

}  // namespace engine

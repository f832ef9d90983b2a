#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Render/Animation.h"

namespace engine {

/// Shows an animation's frames on a sprite, one after the other, and leaves the last one showing.
///
/// With a start frame it begins there and wraps round, so every play still shows all frames in the full time and a
/// repeated one loops without a seam.
class Animate : public Action {
public:
    /// A start frame beyond the animation counts on from its beginning.
    explicit Animate(Animation& animation, int startFrame = 0);

    void startWithTarget(Node* target) override;
    void update(float t) override;

    Animation* getAnimation() const { return animation_; }
    int getStartFrame() const { return startFrame_; }
    /// The index of the frame to be shown next: the start frame until the first step, and the number of frames while
    /// the last one shows.
    int getNextFrame() const { return nextFrame_; }

private:
    Ref<Animation> animation_;
    int startFrame_;
    int nextFrame_;
    int shownFrame_ = -1;
};

/// Null for a null animation.
Ref<Animate> animate(Animation* animation, int startFrame = 0);

}  // namespace engine

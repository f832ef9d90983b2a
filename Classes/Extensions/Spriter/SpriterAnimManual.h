#pragma once

#include "Classes/Extensions/Spriter/SpriterAnim.h"

namespace ombrelast {

/// A Spriter animation that the game winds to a moment of its choice: the gauges of the power buttons. The animation
/// is chosen by starting it as usual.
class SpriterAnimManual : public SpriterAnim {
public:
    void setTime(float milliseconds);
    /// `fraction` of the animation's length, clamped to 0..1.
    void setPercentage(float fraction);
    /// The clock in seconds, despite its name.
    float getPercentage() const { return static_cast<float>(getElapsedTime()); }
    /// Builds the frame anew.
    void showCurrentFrame();
};

}  // namespace ombrelast

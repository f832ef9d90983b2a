#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Input/Accelerometer.h"

namespace ombrelast {

/// Stands in for the accelerometer of a device that lies face up.
class Tilt {
public:
    /// The lean, in units of gravity, at which the game steers at full speed.
    static constexpr float kFull = 0.3f;

    /// +x is right, +y is up.
    void setLean(engine::Point lean) { lean_ = lean; }
    /// Delivers the frame's reading.
    void update();

private:
    engine::Point lean_;
    engine::Weak<engine::AccelerometerDelegate> listener_;
};

}  // namespace ombrelast

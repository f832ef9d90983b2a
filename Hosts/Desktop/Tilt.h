#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Input/Accelerometer.h"

namespace ombrelast {

/// Stands in for the accelerometer of a device that lies face up. The desktop leans it by the arrow keys, and while
/// it is there the game is told so, to name the keys where a device would be tilted.
class Tilt {
public:
    /// The lean, in units of gravity, at which the game steers at full speed.
    static constexpr float kFull = 0.3f;

    Tilt();
    Tilt(const Tilt&) = delete;
    Tilt& operator=(const Tilt&) = delete;
    ~Tilt();

    /// +x is right, +y is up.
    void setLean(engine::Point lean) { lean_ = lean; }
    /// Delivers the frame's reading.
    void update();

private:
    engine::Point lean_;
    engine::Weak<engine::AccelerometerDelegate> listener_;
};

}  // namespace ombrelast

#pragma once

#include "Engine/Core/Object.h"

namespace engine {

/// A tilt reading in units of gravity: +x is right, +y is up.
struct Acceleration {
    double x = 0, y = 0, z = 0;
};

/// What the player does to tilt the game.
enum class TiltSource {
    Device,     // leans the device, whose sensor gives the readings
    ArrowKeys,  // holds the arrow keys, which lean a stand-in where there is no sensor
};

class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(const Acceleration& /*acceleration*/) {}
};

/// Passes the host's tilt readings, one a frame, to the one delegate that asked last.
class Accelerometer {
public:
    static Accelerometer& shared();

    AccelerometerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(AccelerometerDelegate* delegate) { delegate_ = delegate; }
    /// Does nothing when another delegate has taken over meanwhile.
    void removeDelegate(const AccelerometerDelegate* delegate);

    /// The seconds between readings that the game asks for. A host may deliver them at its own pace.
    float getInterval() const { return interval_; }
    void setInterval(float seconds) { interval_ = seconds; }

    /// So that a text can tell the player how to steer by tilting.
    TiltSource getSource() const { return source_; }

    // For hosts.
    /// A host without a sensor says what stands in for it.
    void setSource(TiltSource source) { source_ = source; }
    void handle(const Acceleration& acceleration);

private:
    Weak<AccelerometerDelegate> delegate_;
    float interval_ = 0;
    TiltSource source_ = TiltSource::Device;
};

}  // namespace engine

#pragma once

#include "Engine/Core/Object.h"

namespace engine {

/// A tilt reading in units of gravity: +x is right, +y is up.
struct Acceleration {
    double x = 0, y = 0, z = 0;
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

    /// For hosts.
    void handle(const Acceleration& acceleration);

private:
    Weak<AccelerometerDelegate> delegate_;
    float interval_ = 0;
};

}  // namespace engine

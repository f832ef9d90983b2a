/*
 * Forwards each tilt reading to the one weakly held delegate, and drops the reading when there is
 * none or it is gone.
 */
#include "Engine/Input/Accelerometer.h"

namespace engine {

Accelerometer& Accelerometer::shared() {
    static auto& accelerometer = *new Accelerometer;
    return accelerometer;
}

void Accelerometer::removeDelegate(const AccelerometerDelegate* delegate) {
    if (delegate_ == delegate) delegate_.reset();
}

void Accelerometer::handle(const Acceleration& acceleration) {
    if (delegate_) delegate_->didAccelerate(acceleration);
}

}  // namespace engine

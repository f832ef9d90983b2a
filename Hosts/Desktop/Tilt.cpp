#include "Hosts/Desktop/Tilt.h"

namespace ombrelast {

using namespace engine;

namespace {

/// A listener takes its first reading that is not zero for the neutral position.
constexpr double kRest = 0.0001;

}  // namespace

Tilt::Tilt() {
    Accelerometer::shared().setSource(TiltSource::ArrowKeys);
}

Tilt::~Tilt() {
    Accelerometer::shared().setSource(TiltSource::Device);
}

void Tilt::update() {
    Accelerometer& accelerometer = Accelerometer::shared();
    // A new listener hears the rest position first, even when a key is already down.
    const Point lean = listener_.get() == accelerometer.getDelegate() ? lean_ : Point();
    listener_ = accelerometer.getDelegate();
    accelerometer.handle({kRest + lean.x, kRest + lean.y, -1});
}

}  // namespace ombrelast

#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Input/TouchDispatcher.h"

namespace ombrelast {

/// Two imaginary fingers that zoom about a point, a little each frame. They are cancelled rather than lifted, so that
/// they never press the button that they happen to be on.
class Pinch {
public:
    /// Adds to the zoom that is still to come. `center` is in design units, and stays put while the fingers are down.
    void zoom(engine::Point center, float factor);
    /// Call it once a frame.
    void update();
    void cancel();
    bool isActive() const { return active_; }

private:
    void send(engine::TouchDispatcher::Phase phase) const;

    engine::Point center_;
    float reach_ = 0;      // from the centre to each finger
    float remaining_ = 0;  // the logarithm of the factor still to come
    bool active_ = false;
};

}  // namespace ombrelast

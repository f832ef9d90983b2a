#pragma once

#include <vector>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

namespace engine {

/// One finger, or the mouse, from press to release: the same object all the way. Locations are in design units from
/// the window's lower left.
class Touch : public Object {
public:
    Touch(int id, Point location) : id_(id), start_(location), previous_(location), location_(location) {}

    int getID() const { return id_; }
    Point getLocation() const { return location_; }
    Point getPreviousLocation() const { return previous_; }
    Point getStartLocation() const { return start_; }
    Point getDelta() const { return location_ - previous_; }

    void moveTo(Point location) { previous_ = std::exchange(location_, location); }

private:
    int id_;
    Point start_;
    Point previous_;
    Point location_;
};

using Touches = std::vector<Ref<Touch>>;

/// Implemented by an `Object` that takes touches: a targeted delegate overrides the first four functions, a standard
/// one the last four.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    /// True claims the touch: its moves and its end follow.
    virtual bool ccTouchBegan(Touch& /*touch*/) { return false; }
    virtual void ccTouchMoved(Touch& /*touch*/) {}
    virtual void ccTouchEnded(Touch& /*touch*/) {}
    virtual void ccTouchCancelled(Touch& /*touch*/) {}

    virtual void ccTouchesBegan(const Touches& /*touches*/) {}
    virtual void ccTouchesMoved(const Touches& /*touches*/) {}
    virtual void ccTouchesEnded(const Touches& /*touches*/) {}
    virtual void ccTouchesCancelled(const Touches& /*touches*/) {}
};

}  // namespace engine

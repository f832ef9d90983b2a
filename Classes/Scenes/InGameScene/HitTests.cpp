/*
 * Judges a tap by an object's box or by its position, whichever the object's size calls for.
 */
#include "Classes/Scenes/InGameScene/HitTests.h"

#include <cmath>

#include "Classes/Application/Utils.h"

namespace ombrelast {

bool touchDetectorWithObjectPosition(Point position, const Rect& box, Point touch, float tolerance) {
    // A 60 by 80 box has a half diagonal of 50, so with a tolerance of 150 the box itself decides.
    if (std::hypot(box.size.width, box.size.height) / 2 <= tolerance) return box.containsPoint(touch);
    return std::abs(touch.x - position.x) <= tolerance && std::abs(touch.y - position.y) <= tolerance;
}

bool touchDetectorWithObjectPosition(Point position, const Rect& box, Point touch) {
    constexpr float kTolerance = 150;
    return touchDetectorWithObjectPosition(position, box, touch, kTolerance * typeDevice());
}

}  // namespace ombrelast

/*
 * Loads a propeller's animations and poses it anew at each change of heading, asking the plane for
 * the animation, the place and the depth.
 */
#include "Classes/Model/HeroPlane/HeroPlaneAttachments.h"

#include "Classes/Model/HeroPlane/HeroPlane.h"

namespace ombrelast {

bool PlanePropeller::initWithHeroPlane(HeroPlane& plane) {
    if (!initWithPlist("propeller.plist")) return false;
    addAnimationWithName("idle_S", "1-2");
    addAnimationWithName("idle_T_SE", "3-4");
    addAnimationWithName("idle_SE", "5-6");
    addAnimationWithName("idle_T_E", "7-8");
    addAnimationWithName("idle_E", "9-10");
    plane_ = &plane;
    return true;
}

void PlanePropeller::planeDirectionChanged(HeroPlaneDirection) {
    // The reference is weak: a propeller without its plane keeps its last pose.
    if (!plane_) return;
    plane_->animatePropeller(*this);
    setPosition(plane_->getContentSize().center() + plane_->getAttacherOffset(*this));
    setZOrder(plane_->getAttacherZOrder(*this));
}

}  // namespace ombrelast

/*
 * Applies each progress value to the action's target or to another node, and picks the frame at
 * which an animation starts.
 */
#include "Classes/Extensions/Actions/CustomActions.h"

#include <limits>

namespace ombrelast {

Ref<CCAnimateAt> CCAnimateAt::create(Animation* animation, int startFrame) {
    if (!verify(animation, "Animate: argument Animation must be non-nil")) return nullptr;
    return make<CCAnimateAt>(*animation, startFrame);
}

Ref<CCAnimateAt> CCAnimateAt::actionWithRandomStartAnimation(Animation* animation, float fraction) {
    if (!animation) return nullptr;
    // Ten frames at a fraction of 0.25 give 2.5, rounded to 3 candidates: frames 0 to 2.
    const auto candidates = static_cast<int>(std::lround(static_cast<float>(animation->getFrameCount()) * fraction));
    return create(animation, randomBelow(candidates));
}

Ref<CCBezierRotateTo> CCBezierRotateTo::create(float duration, const Bezier& curve, float angleOffset) {
    auto action = make<CCBezierRotateTo>(duration, curve);
    action->setAngleOffset(angleOffset);
    return action;
}

void CCBezierRotateTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    const Point before = target->getPosition();
    BezierTo::update(t);
    const Point step = target->getPosition() - before;
    // A step of no length has no direction, so the last rotation stays.
    if (step.length() < std::numeric_limits<float>::epsilon()) return;
    // A step up has the angle 90 and gives 360, upright; a step to the right is mirrored to 180
    // and gives 450, a quarter turn clockwise.
    target->setRotation(toDegrees(Point(-step.x, step.y).angle()) + 270 + angleOffset_);
}

void CCChangeAnchorPoint::update(float t) {
    if (Node* target = getTarget()) target->setAnchorPoint(from_.lerp(to_, t));
}

void CCIntervalPercentage::update(float t) {
    // The call holds copies of the function and the progress, so it does not depend on this
    // action.
    if (node_ && receiver_) node_->runAction(call([receiver = receiver_, t] { receiver(t); }));
}

}  // namespace ombrelast

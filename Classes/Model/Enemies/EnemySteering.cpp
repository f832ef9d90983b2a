/*
 * Moves a unit along the smoothed points of its lane by steering, and predicts where it will be. A
 * step looks a moment ahead, picks the nearest lane point and a target beyond it, bends the
 * velocity towards that target and moves. The offset is corrected on the way, so that a swimming
 * unit slides along the shore instead of leaving deep water. Trial steps share this code, and
 * ignoreFollowingState_ keeps them from starting or ending a slide. The predictions at the end
 * walk the lane at an even pace and leave the unit as it is.
 */
#include "Classes/Model/Enemies/Enemy.h"

#include <algorithm>
#include <optional>
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Battle/PathFinder.h"

namespace ombrelast {
namespace {

constexpr float kMaxSteering = 30;
constexpr float kPredictionSeconds = 0.1f;
/// Where a hired unit's loop, which has a run-in, closes.
constexpr int kNPCLoopStart = 2;
/// A slowdown beyond this is too strong for predictions to ignore.
constexpr float kLowestIgnoredModifier = 0.15f;

constexpr int kFreeStepsWhileSliding = 5;
constexpr float kSlideShortening = 0.9f;
constexpr int kMaxSlideAttempts = 32;

bool isLoop(const PathFinder& path) {
    return path.getType() != PathFinderType::Open;
}

int loopStart(const PathFinder& path) {
    return path.getType() == PathFinderType::NPCLoop ? kNPCLoopStart : 0;
}

/// The first edge of deep water that the step crosses, as a unit vector.
std::optional<Point> crossedShore(Point from, Point to) {
    for (const Ref<PathFinder>& area : GameLogic::sharedLogic().getDeepWaterAreas()) {
        Point start, end;
        if (area->segmentIntersectsWithSegmentOrigin(from, to, false, &start, &end)) return (end - start).normalized();
    }
    return std::nullopt;
}

}  // namespace

void Enemy::setPath(PathFinder* path) {
    path_ = path;
}

int Enemy::smoothPointCount() const {
    return path_ ? path_->getSmoothPointCount() : 0;
}

Point Enemy::smoothPoint(int index) const {
    return path_ ? path_->getSmoothPathPointAtIndex(index) : Point();
}

void Enemy::ensurePathIndexIsSet() {
    if (pathIndex_ == 0 && smoothPointCount() > 0) pathIndex_ = path_->nearestPointIndexToPoint(getPosition());
}

// With 10 points and a direction of 1, index 9 leads to 9 on an open path, to 0 on a plain loop
// and to 2 on a hired unit's loop. With a direction of -1, index 0 stays 0 on an open path and
// leads to 9 on a loop.
int Enemy::indexIncrementWithPointIndex(int index) const {
    const int count = smoothPointCount();
    if (count == 0) return 0;
    const int next = index + pathDirection_;
    if (next < 0) return isLoop(*path_) ? count - 1 : 0;
    if (next >= count) return isLoop(*path_) ? loopStart(*path_) : count - 1;
    return next;
}

void Enemy::setFollowingPath(bool following) {
    // A dead unit must keep its Dead status, which the lines below would overwrite.
    if (isDead()) return;
    followingPath_ = following;
    status_ = following ? EnemyStatus::FollowingPath : EnemyStatus::Stopped;
}

void Enemy::followPathStepWithDelta(float dt) {
    if (piratePediaActive_ || smoothPointCount() == 0) return;

    ignoreFollowingState_ = true;
    const Point predicted = futurePositionWithDelta(kPredictionSeconds, velocity_);
    ignoreFollowingState_ = false;
    pathIndex_ = path_->nearestPointIndexToPoint(predicted);
    const Point target = chooseTargetPoint();

    // The end of the path may put the unit on another lane or remove it. The target was taken from
    // the old lane, so the step is then dropped.
    const PathFinder* lane = path_;
    checkForPathEnd();
    if (path_ != lane || removed_) return;

    velocity_ = newVelocityWithDelta(dt, velocity_, target);
    const Point before = getPosition();
    setPosition(futurePositionWithDelta(dt, velocity_));
    if (!alwaysUpdateOrientation_) updateOrientationWithMoveOffset((getPosition() - before).normalized());
}

// Aims at a point at least nextPointDistance_ away from the one after pathIndex_, measured from
// that point and not from the unit. With points 10 apart on a straight lane, a distance of 25 and
// pathIndex_ 4, it starts at 5, finds 10 and 20 at points 6 and 7, and settles on 8 at 30.
Point Enemy::chooseTargetPoint() {
    targetPointIndex_ = indexIncrementWithPointIndex(pathIndex_);
    const Point first = smoothPoint(targetPointIndex_);
    float distance = 0;
    float lastDistance = -1;
    int lastIndex = -1;
    // Also ends where a loop turns back, at the end of an open path, and after one lap of a loop without extent.
    for (int left = smoothPointCount();
         left > 0 && distance < nextPointDistance_ && distance >= lastDistance && targetPointIndex_ != lastIndex;
         --left) {
        lastIndex = std::exchange(targetPointIndex_, indexIncrementWithPointIndex(targetPointIndex_));
        lastDistance = std::exchange(distance, smoothPoint(targetPointIndex_).distance(first));
    }
    return smoothPoint(targetPointIndex_);
}

float Enemy::speed() const {
    return base_.speed * typeDevice();
}

float Enemy::maxSteering() const {
    return kMaxSteering * typeDevice();
}

Point Enemy::newSteeringWithTargetPoint(Point target, Point velocity) const {
    return (target - getPosition()).normalized() * maxSpeed() - velocity;
}

// With a top speed of 50, a target to the right and a velocity of (0, 50), the steering is (50,
// -50). Its length of about 71 is cut to 30, if typeDevice() is 1, before the mass divides it. The
// speed test looks at the velocity before the step, so a unit that was slowed drops to its new
// limit at once.
Point Enemy::newVelocityWithDelta(float dt, Point velocity, Point target) {
    Point steering = newSteeringWithTargetPoint(target, velocity);
    if (steering.length() > maxSteering()) steering = steering.normalized() * maxSteering();
    acceleration_ = steering / mass();
    const Point result = velocity + acceleration_ * dt;
    return velocity.length() > maxSpeed() ? result.normalized() * maxSpeed() : result;
}

void Enemy::setVelocityToMaxSpeed() {
    const int count = smoothPointCount();
    if (count == 0) return;
    int ahead = path_->nearestPointIndexToPoint(getPosition()) + pathDirection_;
    if (ahead < 0 || ahead >= count) ahead = count - 1;
    const Point to = smoothPoint(ahead);
    // Smoothing leaves doubled points, which give no direction.
    for (int behind = std::min(ahead - pathDirection_, count - 1); behind >= 0; --behind) {
        if (const Point from = smoothPoint(behind); from != to) {
            velocity_ = (to - from).normalized() * maxSpeed();
            return;
        }
    }
}

// Keeping to deep water

Point Enemy::futurePositionWithDelta(float dt, Point velocity) {
    const Point offset = velocity * dt;
    const Point corrected = outOfWaterCorrectedOffset(offset);
    if (!ignoreFollowingState_ && followingWall_ && corrected == offset) stopFollowingWall();
    return getPosition() + corrected;
}

bool Enemy::willExitWaterWithOffset(Point offset) const {
    return !MapShared::pointIsInsideDeepWaterAreas(getPosition() + offset);
}

Point Enemy::outOfWaterCorrectedOffset(Point offset) {
    if (isFlying() || !willExitWaterWithOffset(offset)) return offset;
    const Point corrected = moveAlongWall(offset);
    if (!ignoreFollowingState_ && corrected != offset) startFollowWall();
    // A NaN would stay in the position for good, so the unit stands still for this step instead.
    if (!std::isnan(corrected.x)) return corrected;
    if (!ignoreFollowingState_) stopFollowingWall();
    return {};
}

void Enemy::stopFollowingWall() {
    // Five steps clear of the shore leave the slide on, and the sixth ends it. The count goes back
    // to 0 when moveAlongWall meets a shore, so short gaps do not make the unit choose its side
    // anew.
    if (++wallFreeSteps_ <= kFreeStepsWhileSliding) return;
    followingWall_ = false;
    wallFreeSteps_ = 0;
}

// Turns the step along the shore at its full length: (3, 4) at a level shore becomes (5, 0) or
// (-5, 0). If that also ends outside deep water, it tries again with nine tenths of the length,
// down to about 4 %, and then gives up with no movement. A step that crosses no shore is returned
// as it is, which lets a unit that is already outside move on.
Point Enemy::moveAlongWall(Point offset, int depth) {
    if (depth >= kMaxSlideAttempts) return {};
    const std::optional<Point> shore = crossedShore(getPosition(), getPosition() + offset);
    if (!shore) return offset;

    wallFreeSteps_ = 0;
    const Point slide = slideDirection(*shore) * offset.length();
    if (isFlying() || !willExitWaterWithOffset(slide)) return slide;
    return moveAlongWall(slide * kSlideShortening, depth + 1);
}

// A unit that begins to slide takes the side nearer to its target, and keeps to it.
Point Enemy::slideDirection(Point edge) {
    const bool along = followingWall_ ? wallSide_ : edge.dot(smoothPoint(targetPointIndex_) - getPosition()) >= 0;
    if (!ignoreFollowingState_) wallSide_ = along;
    return along ? edge : -edge;
}

// Predictions

Point Enemy::futureInPathStateWithTime(float seconds, int& index) const {
    // Takes off the time for one leg after another until it runs out within a leg. At a pace of 5,
    // with points 10 and 20 ahead and 3 seconds to go, the first leg takes 2 s and leaves 1, and
    // the second leaves -1. (-1 + 2) / 2 is 0.5, so the unit will be at 15.
    const int count = smoothPointCount();
    const bool rawSpeed = ignoresModifiersForFuturePositions() && speedModifier_ > kLowestIgnoredModifier;
    const float pace = rawSpeed ? speed() : maxSpeed();
    index = pathIndex_;
    // Also returns when there is no path, since the count is then 0; the code below uses path_
    // unchecked.
    if (!followingPath_ || count < 2 || pace <= 0) return getPosition();

    int next = std::clamp(pathIndex_, 1, count - 1);
    int previous = next;
    Point from = getPosition();
    Point to = smoothPoint(next);
    float legSeconds = from.distance(to) / pace;
    float remaining = seconds - legSeconds;
    // Counting the legs without length keeps a loop without extent from being walked for ever.
    for (int emptyLegs = 0; remaining > 0 && emptyLegs < count;) {
        previous = next++;
        if (next == count && !isLoop(*path_)) {
            index = previous;
            return to;
        }
        if (next == count) next = loopStart(*path_);
        from = std::exchange(to, smoothPoint(next));
        legSeconds = from.distance(to) / pace;
        remaining -= legSeconds;
        emptyLegs = legSeconds > 0 ? 0 : emptyLegs + 1;
    }

    const float fraction = legSeconds > 0 ? std::clamp((remaining + legSeconds) / legSeconds, 0.0f, 1.0f) : 0;
    index = fraction > 0.5f ? next : previous;
    return from.lerp(to, fraction);
}

Point Enemy::futurePathPositionWithTime(float seconds) const {
    int index = 0;
    return futureInPathStateWithTime(seconds, index);
}

int Enemy::futurePathIndexWithTime(float seconds) const {
    int index = 0;
    futureInPathStateWithTime(seconds, index);
    return index;
}

Point Enemy::futurePathTargetPositionWithTime(float seconds) const {
    return targetPositionWithOriginalPosition(futurePathPositionWithTime(seconds));
}

void Enemy::drawKinematicVectors(Renderer& renderer) const {
    const Point origin = getAnchorPointInPoints();
    // The drawing is done in the unit's own space, which a negative scale mirrors. Turning x round
    // here makes the lines point the right way on the screen.
    const auto local = [&](Point offset) { return origin + Point(getScaleX() < 0 ? -offset.x : offset.x, offset.y); };
    const auto ring = [&](int index, Color4F color) {
        renderer.drawEllipse(local(smoothPoint(index) - getPosition()), Size(6, 6) * typeDevice(), 16, color);
    };
    ring(pathIndex_, {0.8f, 0.65f, 0.65f, 0.75f});
    ring(targetPointIndex_, {0.65f, 0.8f, 0.65f, 0.75f});
    renderer.drawLine(origin, local(velocity_), {1, 0.65f, 0.65f, 0.75f}, 8);
    renderer.drawLine(origin, local(acceleration_ * 5), {0.65f, 0.65f, 1, 0.75f}, 4);
}

}  // namespace ombrelast

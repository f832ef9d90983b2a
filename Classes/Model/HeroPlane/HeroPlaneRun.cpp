/*
 * Plans and flies a single airstrike. airstrikeWithEnemy finds a line through the spot where the
 * enemy is expected, and airstrikeFromPoint puts the plane at its start and queues approach, dive,
 * strafe, climb and departure as one sequence. Callbacks in that sequence take the state from
 * Running to Strafing, back to Running and at the end to Ready, the only state in which a new
 * strike is accepted.
 */
#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/HeroPlane/HeroPlaneGun.h"

namespace ombrelast {

namespace {

/// How much nearer to its shadow the plane is while it strafes.
constexpr float kDiveDepth = 20;
constexpr float kGunSoundStartDelay = 0.1f;
constexpr float kGunSoundStopDelay = 0.3f;
constexpr std::string_view kShadowDistanceKey = "shadowDistanceY";

/// Along the lane that is nearest to the position.
std::optional<AirstrikeTrajectory> calculateAirstrikePathTrajectoryForPosition(Point position) {
    const auto spot = MapShared::nearestEnemyPathPointToPoint(position);
    return spot ? trajectoryAlongPath(*spot.path, spot.index) : std::nullopt;
}

}  // namespace

void HeroPlane::setHeroPlaneState(HeroPlaneState state) {
    heroPlaneState_ = state;
    // The target lasts for one strike.
    if (state == HeroPlaneState::Ready) targetEnemy_.reset();
}

void HeroPlane::setTargetEnemy(Enemy* enemy) {
    // A target that is still held but no longer valid is not replaced; it goes when the state
    // returns to Ready.
    if (!targetEnemy_ || targetEnemy_->isValid()) targetEnemy_ = enemy;
}

Point HeroPlane::targetEnemyFuturePositionAfterTime(float seconds) const {
    return targetEnemy_ && targetEnemy_->isValid() ? targetEnemy_->futurePathPositionWithTime(seconds) : getPosition();
}

bool HeroPlane::angleToEnemyOk(const Enemy& enemy) const {
    // For an enemy dead ahead the vector from it to the plane is opposite to the velocity: the
    // angle is pi and the result 0 degrees, which has to count as 360 in the range below.
    const float degrees = toDegrees(kPi - getVelocity().angleTo(getPosition() - enemy.getPosition()));
    return Shared::isAngleInRange(degrees, {360 - attackAngle(), 360 + attackAngle()});
}

void HeroPlane::airstrikeWithEnemy(Enemy& enemy) {
    const auto present = calculateAirstrikePathTrajectoryForPosition(enemy.getPosition());
    if (!present || speed() <= 0) return;
    // The first line serves only to estimate the flight time: 300 points at a speed of 150 look 2
    // seconds ahead. The line actually flown is then laid through the predicted position.
    const Point predicted = enemy.futurePathPositionWithTime(present->pathPoint.distance(present->entry) / speed());
    auto line = calculateAirstrikePathTrajectoryForPosition(predicted);
    if (!line) return;
    // The plane comes in from the end nearer to the predicted position.
    if (line->exit.distanceSquared(predicted) < line->entry.distanceSquared(predicted))
        std::swap(line->entry, line->exit);
    setTargetEnemy(&enemy);
    airstrikeFromPoint(line->entry, line->exit, line->pathPoint);
}

void HeroPlane::airstrikeFromPoint(Point start, Point end, Point target) {
    // Equal ends would give no direction to fly in, and the legs divide by the speed.
    if (heroPlaneState_ != HeroPlaneState::Ready || start == end || speed() <= 0) return;
    const AirstrikeCourse course =
        planAirstrike(start, end, target, range(), towers_.empty() ? 0 : towers_.front()->range());
    targetPosition_ = target;
    airstrikeFinalPoint_ = end;
    setPosition(start);
    // The jump to the start is no flight, and rockets aim along the velocity.
    lastPosition_ = start;
    setVelocity((end - start).normalized());
    setHeroPlaneState(HeroPlaneState::Running);

    // Each leg lasts its length divided by the speed, so the pace stays even. The moves are
    // relative and add up to the way from start to end.
    const auto leg = [this](Point from, Point to) { return engine::moveBy(from.distance(to) / speed(), to - from); };
    const Ref<Action> approach = leg(start, course.diveStart);
    const Ref<Action> dive = leg(course.diveStart, course.strafeStart);
    const Ref<Action> strafe = leg(course.strafeStart, course.strafeEnd);
    const Ref<Action> climb = leg(course.strafeEnd, course.climbEnd);
    const Ref<Action> departure = leg(course.climbEnd, end);
    const int high = shadowDistanceYInPoints();
    const int low = high - static_cast<int>(kDiveDepth * typeDevice());
    runAction(sequence(approach, spawn(dive, shadowTween(dive->getDuration(), high, low)),
                       call([this] { prepareStartingMachineGun1(); }), strafe,
                       call([this] { prepareStartingMachineGun2(); }),
                       spawn(climb, shadowTween(climb->getDuration(), low, high)), departure,
                       delay(interAirstrikeDelay()), call([this] { airstrikeDidComplete(); })));

    // A gentler swoop, which overrules the one above wherever both run.
    const float quarter = strafe->getDuration() / 4;
    // Runs alongside the sequence above. With a strafe of 2 seconds, the descent lasts until 0.5
    // seconds into it, the plane stays low for 1 second, and the rise starts at 1.5 and ends
    // halfway through the departure.
    runAction(sequence(delay(approach->getDuration()), shadowTween(dive->getDuration() + quarter, high, low),
                       delay(2 * quarter),
                       shadowTween(quarter + climb->getDuration() + departure->getDuration() / 2, low, high)));

    // The half turn matches the slice centres: a course along positive x has the angle 0 and
    // becomes 180, which is E. The course is straight, so setting this once is enough.
    currentAngle_ = toDegrees((end - start).angle()) + 180;
    updateOrientationForAngle(static_cast<int>(currentAngle_));
}

Ref<Action> HeroPlane::shadowTween(float seconds, int from, int to) {
    const auto apply = [this](float distance) { updateTweenAction(distance, kShadowDistanceKey); };
    return easeInOut(tween(seconds, static_cast<float>(from), static_cast<float>(to), apply), 2);
}

void HeroPlane::updateTweenAction(float value, std::string_view key) {
    if (key == kShadowDistanceKey) setShadowDistanceY(static_cast<int>(value));
}

void HeroPlane::prepareStartingMachineGun1() {
    setHeroPlaneState(HeroPlaneState::Strafing);
    runAction(sequence(delay(kGunSoundStartDelay), call([this] { startMachineGunSound(); })));
}

// The sound starts 0.1 seconds into the strafe and stops 0.3 seconds after it, so a strafe of 2
// seconds is heard for 2.2.
void HeroPlane::prepareStartingMachineGun2() {
    setHeroPlaneState(HeroPlaneState::Running);
    runAction(sequence(delay(kGunSoundStopDelay), call([this] { stopMachineGunSound(); })));
}

void HeroPlane::startMachineGunSound() {
    SoundManager::playLoopingSound(machineGunSound());
}

void HeroPlane::stopMachineGunSound() {
    SoundManager::stopLoopingSound(machineGunSound());
}

void HeroPlane::airstrikeDidComplete() {
    // Settled before the state becomes Ready, so that the weapon lock is dealt with before another
    // strike can begin.
    finishRunOfWeapons();
    setHeroPlaneState(HeroPlaneState::Ready);
    areaMarker_->airstrikeDidComplete();
}

}  // namespace ombrelast

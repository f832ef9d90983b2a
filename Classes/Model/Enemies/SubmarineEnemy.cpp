/*
 * Cycles through four depths: surfaced, diving, submerged, rising and back. A timer of diveTime()
 * seconds starts each transition, and the end of its animation calls dive1() or rise1(), which
 * settles the new depth and sets the next timer. Speed, armour, target point and animation suffix
 * are worked out from depth_ when asked for, so a change of depth has nothing to restore.
 */
#include "Classes/Model/Enemies/SubmarineEnemy.h"

namespace ombrelast {

bool SubmarineEnemy::initEnemy() {
    if (!Enemy::initEnemy()) return false;
    depth_ = Depth::Surfaced;
    scheduleOnce(&SubmarineEnemy::dive, diveTime());
    return true;
}

float SubmarineEnemy::getArmour() const {
    return isSubmerged() ? getPropertyDictionary()["DiveArmour"].asFloat() : Enemy::getArmour();
}

float SubmarineEnemy::speed() const {
    return isSubmerged() ? scaledProperty("DiveSpeed") : Enemy::speed();
}

Point SubmarineEnemy::targetPoint() const {
    return isSubmerged() ? getPropertyDictionary()["DiveTargetPoint"].asPoint() : Enemy::targetPoint();
}

std::string SubmarineEnemy::orientationAnimationSuffix() const {
    return orientationAnimationSubstring() + (isSubmerged() ? "_submerged" : "");
}

void SubmarineEnemy::updateOrientation(SpriteOrientation facing) {
    // A turn in mid-transition is dropped before orientation_ is touched, so the same facing still
    // counts as new when it is asked for after the boat has settled.
    if (facing == orientation_ || depth_ == Depth::Diving || depth_ == Depth::Rising) return;
    Enemy::updateOrientation(facing);
    replaceAnimationWithName("idle_" + orientationAnimationSuffix());
}

void SubmarineEnemy::dive() {  // NOLINT(bugprone-virtual-near-miss): going under water is no kind of dying
    if (depth_ == Depth::Surfaced) beginTransition(Depth::Diving, "idle_%s_dive", [this] { dive1(); });
}

void SubmarineEnemy::dive1() {
    settle(Depth::Submerged);
    scheduleOnce(&SubmarineEnemy::rise, diveTime());
}

void SubmarineEnemy::rise() {
    if (depth_ == Depth::Submerged) beginTransition(Depth::Rising, "idle_%s_rise", [this] { rise1(); });
}

void SubmarineEnemy::rise1() {
    settle(Depth::Surfaced);
    scheduleOnce(&SubmarineEnemy::dive, diveTime());
}

void SubmarineEnemy::beginTransition(Depth depth, const std::string& animation, Callback done) {
    depth_ = depth;
    animateByName(animationNameForFacing(animation), 1, std::move(done));
    // Locked once the transition animation has started, and unlocked in settle() before the next
    // one is asked for.
    setAllowAnimationChange(false);
}

void SubmarineEnemy::settle(Depth depth) {
    depth_ = depth;
    setAllowAnimationChange(true);
    animateByName("idle_" + orientationAnimationSuffix());
}

}  // namespace ombrelast

/*
 * Runs the balloon from throw to blast. The init hides it at the tower and queues the throw, whose
 * last step is resumeFollowingPath(); that call ends the flight, sets up the trigger and lets
 * Enemy follow the lane. An enemy in range lights the fuse, then burst() plays the explosion and
 * damageEnemies() lands partway through it. Two flags steer this: flying_ decides whether moves
 * turn the picture, and exploding_ keeps the burst to one.
 */
#include "Classes/Model/Towers/SpecialPowers/PufferBalloon.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/SpecialPowers/PowerEffects.h"
#include "Classes/Model/Triggers/SensingTriggers.h"

namespace ombrelast {
namespace {

constexpr Point kCentre{0.5f, 0.5f};
constexpr float kLaunchScale = 0.7f;
constexpr float kThrowSeconds = 1.25f;
constexpr float kThrowEaseRate = 1.25f;
constexpr float kThrowHeight = 110;
/// Turns the picture so that its upper left leads.
constexpr float kFlightRotation = 310;

constexpr float kShadowScale = 0.75f;
constexpr float kSideShadowScale = 0.7f;
constexpr int kSideShadowOffset = 2;

constexpr float kFuseSeconds = 0.3f;
constexpr float kSoundDelay = 0.2f;
/// How far into its animation the fish bursts.
constexpr float kBurstFraction = 0.6f;

}  // namespace

bool PufferBalloon::initEnemyWithPosition(Point start, Point landing, const Value& powerAttributes,
                                          const Value& levelAttributes, float delaySeconds) {
    if (!initEnemy()) return false;
    powerAttributes_ = powerAttributes;
    levelAttributes_ = levelAttributes;

    setAnchorPoint(kCentre);
    setPathDirection(-1);
    animateByName("float");
    setUpdateZOrder(false);
    setPosition(start);
    flying_ = true;
    setVisible(false);
    setScale(kLaunchScale);

    const auto flight =
        spawn(scaleTo(kThrowSeconds, 1), jumpTo(kThrowSeconds, landing, kThrowHeight * typeDevice(), 1));
    // The balloon stays hidden until the delay is over, then grows from 0.7 to full size during
    // the 1.25 seconds of the jump.
    runAction(sequence(delay(delaySeconds), show(), easeOut(flight, kThrowEaseRate),
                       call([this] { resumeFollowingPath(); })));
    return true;
}

float PufferBalloon::activationRadius() const {
    return powerAttributes_["activationradius"].asFloat() * typeDevice();
}

float PufferBalloon::explosionRadius() const {
    return powerAttributes_["damageradius"].asFloat() * typeDevice();
}

void PufferBalloon::setPosition(Point position) {
    // Before its first placing it has no heading.
    if (getPosition() != Point()) turnAlong(position - getPosition());
    Enemy::setPosition(position);
}

void PufferBalloon::moveBy(Point delta) {
    turnAlong(delta);
    Enemy::moveBy(delta);
}

// Works only in flight. A leftward or vertical move gives 310 minus the angle; a rightward one
// mirrors the picture and gives 400 minus the angle, so that the fish is not upside down.
void PufferBalloon::turnAlong(Point move) {
    if (!flying_ || move == Point()) return;
    const bool rightwards = move.x > 0;
    setScaleY(rightwards ? -1 : 1);
    setRotation(kFlightRotation - Utils::angleWithVector(move) + (rightwards ? 90.0f : 0.0f));
}

// The first call after the throw does the landing; later calls go straight to Enemy.
void PufferBalloon::resumeFollowingPath() {
    if (std::exchange(flying_, false)) {
        setScaleY(1);
        setRotation(0);
        setUpdateZOrder(true);
        const Point anchor = getPropertyDictionary()["AnchorPoint"].asPoint();
        // The position for the new anchor is taken before the anchor changes, so that the picture
        // does not jump. As flying_ is already false, this move does not turn it.
        setPosition(anchoredPosition(anchor));
        setAnchorPoint(anchor);
        setupShadowWithDistanceY(0, 0, kShadowScale);
        // Enemies already there when it lands set it off with no fuse.
        if (!EnemyInRangeTrigger::create(*this)->unitsInRange().empty()) explodeIngoringDelay(true);
    }
    Enemy::resumeFollowingPath();
}

void PufferBalloon::updateOrientation(SpriteOrientation facing) {
    if (flying_ || facing == orientation_) return;
    const int side = facing == SpriteOrientation::Left ? -1 : facing == SpriteOrientation::Right ? 1 : 0;
    setupShadowWithDistanceY(0, side * kSideShadowOffset, side == 0 ? kShadowScale : kSideShadowScale);
    Enemy::updateOrientation(facing);
}

// Once the 0.3 second fuse is lit, a later immediate call does not shorten it.
void PufferBalloon::explodeIngoringDelay(bool immediately) {
    if (!std::exchange(exploding_, true)) scheduleOnce(&PufferBalloon::burst, immediately ? 0 : kFuseSeconds);
}

void PufferBalloon::burst() {
    stopFollowingPath();
    runAction(sequence(delay(kSoundDelay), call([] {
                           SoundManager::playEffect("sticky_puff_balloon_explode.mp3", SOUND_FX_GROUP::Weapons);
                       })));
    playAndRemove(*this, "explode");
    // With an animation of 1 second, the damage lands after 0.6, before the animation ends.
    scheduleOnce(&PufferBalloon::damageEnemies, kBurstFraction * animationDurationForName("explode"));
}

void PufferBalloon::damageEnemies() {
    blastEnemies(getPosition(), explosionRadius(), EnemyTypeMask::all(),
                 Utils::CCRangeFromString(levelAttributes_["damage"].asString()), *this);
}

}  // namespace ombrelast

/*
 * Steers a rocket frame by frame: it climbs along its up vector, drifts towards the target for a
 * second, then dives with growing thrust. performShoot resets the flight state and schedules
 * update, which moves the rocket and asks homeIn, once the climb is over, whether to explode.
 */
#include "Classes/Model/Towers/Projectiles/MissileProjectile.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Projectiles/CannonBallTail.h"

namespace ombrelast {

namespace {

// Lengths, speeds and accelerations are for a device scale of 1.
constexpr float kTailRadius = 5;
constexpr float kLaunchSpeed = 100;
constexpr float kTopSpeed = 1000;
constexpr float kLaunchThrust = 600;
constexpr float kThrustGainPerSecond = 50000;
constexpr float kClimbHeight = 50;
constexpr float kArrivalRadius = 20;
/// After the climb it drifts towards its target for so long, before it dives.
constexpr float kHomingDelaySeconds = 1;
constexpr float kLeadSeconds = 0.1f;

}  // namespace

bool MissileProjectile::initWithTargetEnemy(Enemy* enemy, Point launchPoint, float delay, const Value& attributes,
                                            const ProjectileKey& key, EnemyDamagerProtocol* damager) {
    if (!CannonProjectile::initWithTargetEnemy(enemy, launchPoint, delay, attributes, key, damager)) return false;
    narrowTail();
    return true;
}

bool MissileProjectile::initWithTargetPosition(Point target, Point launchPoint, float delay, const Value& attributes,
                                               const ProjectileKey& key, EnemyDamagerProtocol* damager) {
    if (!CannonProjectile::initWithTargetPosition(target, launchPoint, delay, attributes, key, damager)) return false;
    narrowTail();
    return true;
}

void MissileProjectile::narrowTail() {
    // The radius is cut to a whole number: 5 at scale 1.5 gives 7.
    getTailEffect()->setTailRadius(static_cast<int>(kTailRadius * typeDevice()));
}

void MissileProjectile::calculateTargetPositionWithEnemy(Enemy* enemy) {
    setTargetEnemy(enemy);
    // A null enemy leaves the target point alone, which a shot at a position relies on.
    if (enemy) setTargetPosition(enemy->getPosition());
}

void MissileProjectile::performShoot() {
    placeEmitters();
    setVisible(true);
    launchPosition_ = getPosition();
    launching_ = peakPointOffset_.y > 0;  // any other climb would never end
    // The largest value keeps the first comparison in homeIn from counting as drawing away.
    lastDistanceSquared_ = std::numeric_limits<float>::max();
    homingDelay_ = kHomingDelaySeconds;
    thrust_ = kLaunchThrust * typeDevice();
    flightVelocity_ = getUpVector() * kLaunchSpeed * typeDevice();
    scheduleUpdate();
    onShotPerformed();
}

void MissileProjectile::update(float dt) {
    if (!launching_ && homeIn(dt)) {
        unscheduleUpdate();
        runAction(call([this] { projectileExplode(); }));
        return;
    }
    const Point direction = launching_ ? getUpVector() : (getTargetPosition() - getPosition()).normalized();
    flightVelocity_ += direction * (dt * thrust_);
    if (const float topSpeed = kTopSpeed * typeDevice(); flightVelocity_.length() > topSpeed)
        flightVelocity_ = flightVelocity_.normalized() * topSpeed;
    // Straight up is 180 degrees from down, which leaves the picture unturned.
    setRotation(180 - toDegrees(Point(0, -1).angleTo(flightVelocity_)));
    setPosition(getPosition() + flightVelocity_ * dt);
    if (getPositionY() - launchPosition_.y >= kClimbHeight * typeDevice()) launching_ = false;
}

bool MissileProjectile::homeIn(float dt) {
    // A shot that is to miss, or whose target is no longer valid, flies on to the last point set.
    if (willHitEnemy() && hasValidTarget())
        setTargetPosition(getTargetEnemy()->futurePathTargetPositionWithTime(kLeadSeconds));
    homingDelay_ -= dt;
    if (homingDelay_ > 0) return false;
    // A frame of 0.02 seconds adds 1000 to the initial 600 at scale 1, so the dive soon turns
    // sharply.
    thrust_ += kThrustGainPerSecond * typeDevice() * dt;
    const float distanceSquared = getTargetPosition().distanceSquared(getPosition());
    const float arrival = kArrivalRadius * typeDevice();
    // The second test catches a rocket that steps over the arrival circle: at speed 1000 a frame
    // of 0.05 seconds covers 50, more than the circle's width of 40.
    return distanceSquared < arrival * arrival ||
           distanceSquared > std::exchange(lastDistanceSquared_, distanceSquared);
}

}  // namespace ombrelast

/*
 * Looks for an enemy on each update once fired, then launches a timed salvo at it. The first enemy
 * found has its position stored, which ends the search and starts an action that spawns the
 * rockets one by one and closes with didFire. The stored position links these steps: later rockets
 * can still fly at it when no enemy qualifies, and it is cleared when the salvo ends or firing is
 * cancelled.
 */
#include "Classes/Model/HeroPlane/Weapons/RocketWeapons.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/HeroPlane/Weapons/Rockets.h"

namespace ombrelast {

namespace {

constexpr float kMinDistanceToEnemy = 200;

}  // namespace

Enemy* PlaneRocketWeaponBase::getBestTargetEnemy() const {
    const HeroPlane& plane = *getParentPlane();
    const float nearest = kMinDistanceToEnemy * typeDevice();
    const float farthest = plane.range();
    // Takes the first match in the roster's order, not the nearest. Both bounds are exclusive:
    // with a typeDevice() of 1, an enemy at exactly 200 is passed over.
    for (Enemy* enemy : GameLogic::sharedLogic().getEnemies()) {
        const float distance = enemy->getPosition().distance(plane.getPosition());
        if (distance > nearest && distance < farthest && plane.angleToEnemyOk(*enemy)) return enemy;
    }
    return nullptr;
}

void PlaneRocketWeaponBase::fire() {
    HeroPlaneWeapon::fire();
    schedule(&PlaneRocketWeaponBase::fireUpdate);
}

void PlaneRocketWeaponBase::cancelFiring() {
    HeroPlaneWeapon::cancelFiring();
    unschedule(&PlaneRocketWeaponBase::fireUpdate);
    hasLastTargetPosition_ = false;
}

void PlaneRocketWeaponBase::fireUpdate() {
    const Enemy* target = getBestTargetEnemy();
    if (!target) return;
    lastTargetPosition_ = target->getPosition();
    hasLastTargetPosition_ = true;
    fireRockets();
    unschedule(&PlaneRocketWeaponBase::fireUpdate);
}

void PlaneRocketWeaponBase::fireRockets() {
    SoundManager::playEffect(fireSound(), SOUND_FX_GROUP::Weapons);
    projectileNumber_ = 0;
    // The delay follows the last rocket too: three rockets at 0.04 s leave at about 0, 0.04 and
    // 0.08 s, and executeFire runs at 0.12 s.
    runAction(sequence(repeat(sequence(call([this] { beforeFire(); }), delay(projectileDelay_)), projectileCount()),
                       call([this] { executeFire(); })));
}

void PlaneRocketWeaponBase::beforeFire() {
    Enemy* target = getBestTargetEnemy();
    if (!target && !hasLastTargetPosition_) return;
    // Counts only the rockets spawned, so a count still at 0 makes executeFire report that nothing
    // was fired.
    spawnProjectileWithNumber(projectileNumber_++, target);
    if (!target) return;
    lastTargetPosition_ = target->getPosition();
    hasLastTargetPosition_ = true;
}

void PlaneRocketWeaponBase::executeFire() {
    didFire(projectileNumber_ > 0);
    hasLastTargetPosition_ = false;
}

void RocketFuryWeapon::spawnProjectileWithNumber(int number, Enemy* enemy) {
    make<RocketFuryProjectile>()->initWithWeapon(*this, enemy, number);
}

void SideWinderWeapon::spawnProjectileWithNumber(int number, Enemy* enemy) {
    make<SideWinderProjectile>()->initWithWeapon(*this, enemy, number);
}

}  // namespace ombrelast

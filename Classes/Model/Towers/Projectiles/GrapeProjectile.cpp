/*
 * Flies bullets straight and harpoons along an arc, then applies their harm on landing. A bullet
 * leaves its damage to the base class. A harpoon settles hit or miss before take-off: a miss loses
 * its target in performShoot(), and every later step checks for a valid target before touching it.
 */
#include "Classes/Model/Towers/Projectiles/GrapeProjectile.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/ZOrderManager.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Effects/HarpoonHitWater.h"

namespace ombrelast {

namespace {

// For a device scale of 1.
constexpr float kHarpoonNominalDistance = 100;
constexpr float kHarpoonArcHeight = 100;
constexpr float kHarpoonAimLift = 20;

}  // namespace

void GrapeProjectile::calculateTargetPositionWithEnemy(Enemy* enemy) {
    if (enemy && !targetIsPosition_) setTargetPosition(enemy->targetPosition());
}

Ref<Action> GrapeProjectile::hitAction() {
    // Read once, when the action is built, so the bullet does not follow an enemy that moves on
    // during the flight.
    const Point end = getTargetEnemy() ? getTargetEnemy()->getPosition() : getTargetPosition();
    return sequence(moveTo(animationDuration(), end), call([this] { damageEnemy(); }), removeSelf());
}

float GrapeProjectileHarpoon::animationDuration() const {
    return kHarpoonNominalDistance / velocity();
}

void GrapeProjectileHarpoon::calculateTargetPositionWithEnemy(Enemy* enemy) {
    Projectile::calculateTargetPositionWithEnemy(enemy);
    setTargetPosition(getTargetPosition() + Point(0, kHarpoonAimLift * typeDevice()));
}

void GrapeProjectileHarpoon::pointAlong(Point step) {
    // A zero step has no direction, so the harpoon keeps its rotation. A step at an angle of 90
    // gives a rotation of 180.
    if (step != Point()) setRotation(270 - Utils::angleWithVector(step));
}

void GrapeProjectileHarpoon::setPosition(Point position) {
    // A harpoon still at the origin is taken as not yet placed, so the jump to its launch point
    // does not turn it. The step must be measured before the base class overwrites the old
    // position.
    if (getPosition() != Point()) pointAlong(position - getPosition());
    Projectile::setPosition(position);
}

void GrapeProjectileHarpoon::moveBy(Point delta) {
    pointAlong(delta);
    Projectile::moveBy(delta);
}

void GrapeProjectileHarpoon::performShoot() {
    scatterIfMissing();
    // Dropping the target here is what makes a miss harmless: hitAction1() and applyEffects() both
    // return without one.
    if (!willHitEnemy()) setTargetEnemy(nullptr);
    Projectile::performShoot();
}

Ref<Action> GrapeProjectileHarpoon::hitAction() {
    const auto land = [this] {
        projectileExplode();
        hitAction1();
        applyEffects();
    };
    return sequence(arcTo(animationDuration(), getTargetPosition(), kHarpoonArcHeight), call(land), removeSelf());
}

void GrapeProjectileHarpoon::projectileExplode() {
    // The enemy may also have gone during the flight, so a shot that was meant to hit can still
    // end in the water.
    if (!willHitEnemy() || !hasValidTarget()) {
        const Ref<HarpoonHitWater> splash = make<HarpoonHitWater>();
        if (splash->initWithPosition(getTargetPosition())) addToBattle(*splash, BattleLayer::kBlasts);
        SoundManager::playEffect("harpoon_spear_miss.mp3", SOUND_FX_GROUP::Weapons);
        return;
    }
    SoundManager::playEffect("harpoon_spear_hit.mp3", SOUND_FX_GROUP::Weapons);
    const Ref<RSAnimatedSprite> splinters = RSAnimatedSprite::createWithPlist(towerFile("tower_type01_lv05_fx.plist"));
    if (!splinters) return;
    leaveBlast(*splinters, getTargetEnemy()->targetPosition());
    ZOrderManager::sharedManager().addFlaggedObject(splinters);
    playOnceAndRemove(*splinters, "hit", "1-5");
}

void GrapeProjectileHarpoon::hitAction1() {
    if (!hasValidTarget()) return;
    Enemy& target = *getTargetEnemy();
    const float critical = rollGrapeCriticalFactor();
    // The critical factor is applied before armour: a damage of 50 with a factor of 2 meets the
    // armour as 100. The result is negated because the call adds to the enemy's health.
    target.modifyHPModifiedBy(-afterArmour(Damage() * critical, armourAgainstGrape(target)), getDamager());
    if (critical > 1) showCriticalHit(getPosition());
}

void GrapeProjectileHarpoon::applyEffects() {
    // Checked again, because the damage just dealt may have finished the target.
    if (!hasValidTarget()) return;
    for (const Value& effect : getEffects().items()) getTargetEnemy()->applyEffectWithDictionary(effect);
}

}  // namespace ombrelast

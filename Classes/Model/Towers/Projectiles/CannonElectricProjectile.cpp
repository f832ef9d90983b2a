/*
 * Runs a lightning bolt from its set-up to its end and lets it pass on to further enemies. The
 * start animation leads to a leap to the next enemy and to the burning, which goes on through the
 * idle loops until `finish` settles the remaining ticks and the kill. Bolts are linked both ways:
 * a new one takes its damage from the first in the chain and its source from its parent's target,
 * and the links keep an enemy from being struck twice by linked bolts.
 */
#include "Classes/Model/Towers/Projectiles/CannonElectricProjectile.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Projectiles/Detonations.h"

namespace ombrelast {

namespace {

constexpr float kFrameSeconds = 0.02f;
constexpr int kIdleLoops = 4;
/// One for each frame of the idle loops.
constexpr int kDamageTicks = kIdleLoops * 4;
/// What a lethal tick leaves, until the bolt ends and the tower makes the kill.
constexpr float kLastBreathHP = 0.0001f;

}  // namespace

bool CannonElectricProjectile::initWithTargetEnemy(Enemy* enemy, Point launchPoint, float delay,
                                                   const Value& attributes, const ProjectileKey& key,
                                                   EnemyDamagerProtocol* damager) {
    if (!enemy || !Projectile::initWithTargetEnemy(enemy, launchPoint, delay, attributes, key, damager)) return false;
    // Reads the parent link and the tower name, so both must be set before this initialiser runs.
    setDamage(damageForProjectile(*this));
    harmless_ = getDamage() == 0;  // a stored 0 would be drawn afresh
    setupProjectileForEnemy(*enemy);
    return true;
}

void CannonElectricProjectile::setupProjectileForEnemy(Enemy& enemy) {
    // Saved before `update` moves the bolt to the midpoint between source and target.
    sourcePoint_ = getPosition();
    // A distance of 120 with a picture 40 wide gives a scale of 3.
    setScaleX(enemy.targetPosition().distance(sourcePoint_) / getContentSize().width);
    update(0);
    scheduleUpdate();
}

CannonElectricProjectile& CannonElectricProjectile::getFirstProjectileInChain() {
    return parentProjectile_ ? parentProjectile_->getFirstProjectileInChain() : *this;
}

float CannonElectricProjectile::damageForProjectile(const CannonElectricProjectile& bolt) {
    // If the first bolt deals 40 and the entry for index 1 is 0.5, the second bolt stores 20. With
    // the purchase, the factor is 1 for the whole chain.
    const float factor = PlayerProfile::sharedInstance().boughtCannonTower4 ? 1 : bolt.chainDamagePercentage();
    return getFirstProjectileInChain().Damage() * factor;
}

float CannonElectricProjectile::chainDamagePercentage() const {
    return getAttributesDictionary()["ChainDamagePercentage"][indexInChain()].asFloat();
}

float CannonElectricProjectile::Damage() {
    if (harmless_) return 0;
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    const bool bonus = getTowerName() == "CannonTower" && profile.boughtCannonTower2;
    return Projectile::Damage() * bonusFactor(bonus, profile.getCannonTowerDamageUgrade());
}

void CannonElectricProjectile::update(float /*dt*/) {
    if (parentProjectile_) sourcePoint_ = parentProjectile_->getTargetEnemy()->targetPosition();
    const Point target = getTargetEnemy()->targetPosition();
    // Negated because `angle` and `setRotation` count in opposite directions.
    setRotation(-toDegrees((target - sourcePoint_).angle()));
    setPosition(target.midpoint(sourcePoint_));
}

Ref<Action> CannonElectricProjectile::hitAction() {
    return getTargetEnemy() ? call([this] { electricAnimation(); }) : removeSelf();
}

void CannonElectricProjectile::electricAnimation() {
    addAnimationWithName("start", kFrameSeconds, "1-2");
    addAnimationWithName("idle", kFrameSeconds, "3-6");
    addAnimationWithName("end", kFrameSeconds, "7-9");
    animateByName("start", 1, [this] {
        // The leap waits for this bolt's start frames, so the chain grows link by link.
        addChildProjectile();
        schedule(&CannonElectricProjectile::burn);
        animateByName("idle", kIdleLoops, [this] { animateByName("end", 1, [this] { finish(); }); });
    });
}

void CannonElectricProjectile::burn(float dt) {
    // Ticks are shorter than two frames, so they are counted off the clock and none is lost.
    burnTime_ += dt;
    // With 0.05 seconds burnt, 0.05 / 0.02 makes 2 ticks due; if one is done already, one more
    // follows. The cap keeps the total at 16, however long the end animation lasts.
    const int due = std::min(static_cast<int>(burnTime_ / kFrameSeconds), kDamageTicks);
    for (; ticksDone_ < due; ++ticksDone_) damageEnemyPerFrameInterval();
}

void CannonElectricProjectile::damageEnemyPerFrameInterval() {
    // A tick without a valid target deals nothing but still counts as done, so it is not made up
    // later.
    if (!hasValidTarget()) return;
    Enemy& target = *getTargetEnemy();
    // Armour is taken off the whole damage before the split: 80 left after armour makes 16 ticks
    // of 5.
    const float damage = afterArmour(Damage(), target.getArmour()) / kDamageTicks;
    // An exactly lethal tick waits too, or the kill would go to the bolt and not to the tower.
    if (damage >= target.HP()) return target.setHP(kLastBreathHP);
    target.modifyHPModifiedBy(-damage, this);
    if (damageTicks_++ == 0) make<CannonElectricDetonation>()->initWithHitEnemy(target);
}

void CannonElectricProjectile::finish() {
    // Adds the full burning time at once, which deals whatever ticks are still open; `ticksDone_`
    // keeps earlier ones from being repeated.
    burn(kDamageTicks * kFrameSeconds);
    // A target held at its last breath has less than 1 HP, so taking 1 off in the damager's name
    // finishes it.
    if (getTargetEnemy()->HP() < 1) getTargetEnemy()->modifyHPModifiedBy(-1, getDamager());
    removeFromParent();
}

void CannonElectricProjectile::addChildProjectile() {
    // With a limit of 3, the bolts at index 0 and 1 leap on and the one at index 2 stops.
    if (parentProjectile_ && indexInChain() >= getAttributesDictionary()["ChainLimit"].asInt() - 1) return;
    Enemy* next = getNextEnemyInChain();
    if (!next) return;
    const Ref<CannonElectricProjectile> bolt = make<CannonElectricProjectile>();
    // Set ahead of the initialiser, which needs it for the link's index, damage and source.
    bolt->parentProjectile_ = this;
    bolt->setTowerName(getTowerName());
    if (bolt->initWithTargetEnemy(next, getTargetEnemy()->targetPosition(), 0, getAttributesDictionary(), {},
                                  getDamager()))
        childProjectile_ = bolt;
}

Enemy* CannonElectricProjectile::getNextEnemyInChain() const {
    Enemy* nearest = nullptr;
    float reach = std::trunc(static_cast<float>(getAttributesDictionary()["ChainRange"].asInt()) * typeDevice());
    for (Enemy* enemy : GameLogic::sharedLogic().getEnemies()) {
        const float distance = enemy->getPosition().distance(getTargetEnemy()->getPosition());
        // `reach` shrinks to the nearest distance found so far. The comparison is strict, so an
        // enemy exactly at the range is left out and of two equally near ones the earlier stays.
        if (distance >= reach || !enemy->isValid() || isEnemyAlreadyInChain(*enemy)) continue;
        nearest = enemy;
        reach = distance;
    }
    return nearest;
}

bool CannonElectricProjectile::isEnemyAlreadyInChain(const Enemy& enemy) const {
    for (const CannonElectricProjectile* bolt = this; bolt; bolt = bolt->parentProjectile_) {
        if (bolt->getTargetEnemy() == &enemy) return true;
    }
    // The first loop covers this bolt and its ancestors, this one the descendants that still
    // exist, as child links are weak.
    for (const CannonElectricProjectile* bolt = childProjectile_; bolt; bolt = bolt->childProjectile_) {
        if (bolt->getTargetEnemy() == &enemy) return true;
    }
    return false;
}

}  // namespace ombrelast

/*
 * Flies a ball along an arc to its target point and, on arrival, either bounces it off a pedalo or
 * explodes it. Both init functions end in setUpBall(), which adds smoke and tail; hitAction()
 * later flies the arc and hands over to onBeforeExplosion(). A bounce chooses a new target point
 * and calls resolveShoot() on the same ball, while projectileExplode() leaves the blast, hurts the
 * enemies and removes the ball. Damage and blast radius are worked out from the tower's name and
 * the player's purchases at the moment they are needed.
 */
#include "Classes/Model/Towers/Projectiles/CannonProjectile.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Battle/ZOrderManager.h"
#include "Classes/Model/Enemies/PlainEnemies.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Effects/ParticleEffects.h"
#include "Classes/Model/Towers/Projectiles/CannonBallTail.h"
#include "Classes/Model/Towers/Projectiles/Detonations.h"

namespace ombrelast {

namespace {

/// Divided by the velocity, it gives the seconds of every flight.
constexpr float kNominalDistance = 120;
constexpr float kLandProbeRadius = 10;
constexpr float kBounceOntoNeighbourChance = 0.2f;
constexpr int kSmokeTag = 890;
constexpr int kTailTag = 891;

}  // namespace

bool CannonProjectile::initWithTargetEnemy(Enemy* enemy, Point launchPoint, float delay, const Value& attributes,
                                           const ProjectileKey& key, EnemyDamagerProtocol* damager) {
    if (!Projectile::initWithTargetEnemy(enemy, launchPoint, delay, attributes, key, damager)) return false;
    setUpBall(launchPoint);
    return true;
}

bool CannonProjectile::initWithTargetPosition(Point target, Point launchPoint, float delay, const Value& attributes,
                                              const ProjectileKey& key, EnemyDamagerProtocol* damager) {
    if (!Projectile::initWithTargetPosition(target, launchPoint, delay, attributes, key, damager)) return false;
    setUpBall(launchPoint);
    return true;
}

// Runs only after the base init has succeeded. If no smoke can be made, the ball flies with its
// tail alone. The smoke is registered with the ZOrderManager here, so removeSmoke() has to take it
// off that register again.
void CannonProjectile::setUpBall(Point launchPoint) {
    launchPoint_ = launchPoint;
    if (const Ref<CannonTowerSmoke> smoke = CannonTowerSmoke::createCannonTowerSmoke()) {
        addEmitter(smoke, -1, BattleLayer::kBlasts);
        smoke->setTag(kSmokeTag);
        smoke_ = smoke;
        ZOrderManager::sharedManager().addFlaggedObject(smoke);
    }
    addCannonBallTail();
}

void CannonProjectile::addCannonBallTail() {
    if (tail_) return;
    tail_ = CannonBallTail::createWithProjectile(*this);
    addChild(tail_, -2, kTailTag);
    tail_->startTail();
}

void CannonProjectile::removeCannonBallTail() {
    if (!tail_) return;
    // Removed without cleanup, so that its running actions survive the move to the map. tail_
    // keeps it alive between the two parents and is therefore reset last.
    tail_->removeFromParentAndCleanup(false);
    addToBattleAtZOrder(*tail_, getZOrder());
    tail_.reset();
}

void CannonProjectile::removeSmoke(bool letFinish) {
    if (!smoke_) return;
    ZOrderManager::sharedManager().removeFlaggedObject(smoke_);
    removeEmitter(smoke_, letFinish);
    smoke_.reset();
}

// An explosion leaves the smoke to this function, which runs when the ball is removed. After a
// bounce smoke_ is already empty, and removeSmoke() returns at once.
void CannonProjectile::cleanup() {
    removeSmoke(true);
    Projectile::cleanup();
}

float CannonProjectile::animationDuration() const {
    return kNominalDistance / velocity();
}

float CannonProjectile::range() const {
    return getAttributesDictionary()["Range"].asFloat() * typeDevice();
}

float CannonProjectile::Damage() {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    const bool droneBonus = getTowerName().starts_with("DroneTower") && profile.boughtDroneTower2;
    const bool cannonBonus = getTowerName().starts_with("CannonTower") && profile.boughtCannonTower2;
    return Projectile::Damage() * bonusFactor(droneBonus, profile.getDroneTowerDamageUpgrade()) *
           bonusFactor(cannonBonus, profile.getCannonTowerDamageUgrade());
}

float CannonProjectile::blastRadius() const {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    const float radius = getAttributesDictionary()["BlastRadius"].asFloat() * typeDevice();
    // A Mothership's blast takes no upgrade, and every name but these two takes the Bombard one.
    if (getTowerName() == "Mothership") return radius;
    if (getTowerName() == "CannonTower")
        return radius * bonusFactor(profile.boughtCannonTower1, profile.getCannonTowerBlastUpgrade());
    return radius * bonusFactor(profile.boughtBombard3, profile.getBombardBlastUpgrade());
}

void CannonProjectile::performShoot() {
    scatterIfMissing();
    Projectile::performShoot();
}

// No removal follows the arc, because a bounced ball flies again. projectileExplode() removes it
// instead.
Ref<Action> CannonProjectile::hitAction() {
    return sequence(arcTo(animationDuration(), getTargetPosition(), kArcHeight), call([this] { onBeforeExplosion(); }));
}

void CannonProjectile::onBeforeExplosion() {
    if (PedaloEnemy* pedalo = checkIfPedaloTargeted()) {
        onPedaloHit(*pedalo);
    } else {
        projectileExplode();
    }
}

// Looks at where the ball is now, whoever it was aimed at, so any pedalo that has drifted under
// the landing point can deflect it.
PedaloEnemy* CannonProjectile::checkIfPedaloTargeted() const {
    for (Enemy* enemy : GameLogic::sharedLogic().getEnemies()) {
        auto* pedalo = as<PedaloEnemy>(enemy);
        if (pedalo && pedalo->boundingBox().containsPoint(getPosition())) return pedalo;
    }
    return nullptr;
}

void CannonProjectile::onPedaloHit(PedaloEnemy& pedalo) {
    // With a deflect chance of 0.3, a roll of 0.1 bounces the ball, and a roll of 0.3 or more
    // explodes it.
    if (pedalo.deflectChance() <= randomUnit()) return projectileExplode();
    removeSmoke(true);
    if (!bounceOntoNeighbour(pedalo)) {
        // Also drops a target that bounceOntoNeighbour() set before it answered false. Without a
        // target, enemiesToDamage() adds nobody from outside the blast.
        setTargetEnemy(nullptr);
        // For a range of 100 the two radii are 100 and 50, so the ball comes down well clear of
        // the pedalo's centre.
        const Point away = randomPointWithinAnnulus({}, range(), range() / 2);
        setTargetPosition(pedalo.getPosition() + away.scaled({1, kRangeAspect}));
    }
    delay_ = 0;
    SoundManager::playEffect("pedalo_bounce.mp3", SOUND_FX_GROUP::Interface);
    resolveShoot();
}

bool CannonProjectile::bounceOntoNeighbour(PedaloEnemy& pedalo) {
    Enemies neighbours = GameLogic::sharedLogic().enemiesInRangeOf(pedalo.getPosition(), range());
    std::erase(neighbours, static_cast<Enemy*>(&pedalo));
    if (neighbours.empty() || randomUnit() >= kBounceOntoNeighbourChance) return false;
    setTargetEnemy(neighbours[randomBelow(static_cast<int>(neighbours.size()))]);
    // The flight time is the same for every distance, so the meeting point can be predicted before
    // the new arc is known.
    setTargetPosition(getTargetEnemy()->futurePathTargetPositionWithTime(animationDuration()));
    // A meeting point still inside the pedalo's box is refused, since checkIfPedaloTargeted()
    // could find the same pedalo there again.
    return !pedalo.boundingBox().containsPoint(getTargetPosition());
}

bool CannonProjectile::isOverLand() const {
    return MapShared::circleIntersectsLandAreas(getPosition(), kLandProbeRadius * typeDevice());
}

void CannonProjectile::projectileExplode() {
    const auto isInBlast = [this, radius = blastRadius()](const Enemy* enemy) {
        return enemy->targetPosition().distanceSquared(getTargetPosition()) < radius * radius;
    };
    // Enemies are measured from the target point, but land is probed under the ball itself. The
    // result only chooses the look of the blast, not who is hurt.
    const bool hit = std::ranges::any_of(GameLogic::sharedLogic().getEnemies(), isInBlast) || isOverLand();
    if (const Ref<CannonDetonation> detonation = createDetonation(hit)) leaveBlast(*detonation, getTargetPosition());
    removeCannonBallTail();
    damageEnemies();
    removeFromParent();
}

Ref<CannonDetonation> CannonProjectile::createDetonation(bool hit) const {
    return CannonDetonation::createWithHitEnemy(hit);
}

Enemies CannonProjectile::enemiesToDamage() const {
    Enemies enemies = GameLogic::sharedLogic().enemiesInRangeOf(getTargetPosition(), blastRadius());
    // The ball's own target is hurt even outside the radius. The check keeps it from being listed,
    // and so hurt, twice.
    if (getTargetEnemy() && !Utils::contains(enemies, getTargetEnemy())) enemies.emplace_back(getTargetEnemy());
    return enemies;
}

void CannonProjectile::damageEnemies() {
    const bool noFalloff = getTowerName() == "CannonTower" && PlayerProfile::sharedInstance().boughtCannonTower4;
    const float radius = blastRadius();
    for (Enemy* enemy : enemiesToDamage()) {
        // The share falls in a straight line from the centre: with a radius of 100, an enemy 25
        // away takes 0.75 of the damage, so 30 of 40 before armour. The ball's own target keeps a
        // share of 1, as does everyone once the CannonTower's fourth upgrade is bought.
        float share = 1;
        // The body can lie outside a blast that reaches the waterline.
        if (!noFalloff && enemy != getTargetEnemy())
            share = std::max(1 - getTargetPosition().distance(enemy->targetPosition()) / radius, 0.0f);
        enemy->modifyHPModifiedBy(-afterArmour(Damage() * share, enemy->getArmour()), getDamager());
    }
}

}  // namespace ombrelast

/*
 * Takes a shot from aim to impact. Both versions of initWithBasename go through initShot, which
 * loads the picture, puts the hidden shot on the map and rolls whether it will hit; they then aim
 * it and let resolveShoot call performShoot after the delay. performShoot shows the shot and runs
 * the action from hitAction, in which a subclass puts the flight and its end. The damage helpers
 * for that end read the shooter's attributes, kept in attributes_.
 */
#include "Classes/Model/Towers/Projectiles/Projectile.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {

namespace {

constexpr int kScatterRetries = 5;
constexpr float kSpinDegrees = 540;

// Holds a reference to a shot from initShot until its cleanup, so the shot does not depend on its
// shooter to stay alive.
std::vector<Ref<Projectile>>& liveList() {
    // Never destroyed, so that nothing is released while the program shuts down.
    static auto& list = *new std::vector<Ref<Projectile>>;
    return list;
}

}  // namespace

Point randomPointWithinCircle(Point centre, float radius) {
    return randomPointWithinAnnulus(centre, radius, 0);
}

Point randomPointWithinAnnulus(Point centre, float outerRadius, float innerRadius) {
    const Point direction = Point::forAngle(randomUnit() * 2 * kPi);
    // The root makes the spread even over the area: with radii 0 and 10, a roll of 0.25 gives 5,
    // the circle that holds a quarter of the area.
    return centre +
           direction * std::sqrt(std::lerp(innerRadius * innerRadius, outerRadius * outerRadius, randomUnit()));
}

const std::vector<Ref<Projectile>>& Projectile::liveProjectiles() {
    return liveList();
}

void Projectile::removeAllProjectiles() {
    // The list is emptied before the loop, because cleanup erases from it and would disturb an
    // iteration over the list itself.
    for (Projectile* projectile : std::exchange(liveList(), {})) projectile->removeFromParent();
}

void Projectile::cleanup() {
    std::erase(liveList(), this);
    EmittingAnimatedSprite::cleanup();
}

bool Projectile::initWithTargetEnemy(Enemy* enemy, Point launchPoint, float delay, const Value& attributes,
                                     const ProjectileKey& key, EnemyDamagerProtocol* damager) {
    // Without a key, "Projectiles" itself is taken as the entry. An entry that names no picture
    // falls back on the basename in the shooter's own attributes.
    const Value& listed = key ? attributes["Projectiles"][*key] : attributes["Projectiles"];
    const Value& entry = listed.isDictionary() ? listed : attributes["MissilProjectile"];
    const std::string& own = entry["ProjectileBasename"].asString();
    const std::string& basename = own.empty() ? attributes["ProjectileBasename"].asString() : own;
    return initWithBasename(basename, enemy, launchPoint, delay, attributes, damager);
}

bool Projectile::initWithTargetPosition(Point target, Point launchPoint, float delay, const Value& attributes,
                                        const ProjectileKey& key, EnemyDamagerProtocol* damager) {
    // Here an empty key counts as none, and the search goes from "Projectiles" to
    // "MissedProjectile" to the shooter's attributes themselves.
    const Value* entry = key && !key->empty() ? &attributes["Projectiles"][*key] : &attributes["Projectiles"];
    if (!entry->isDictionary()) entry = &attributes["MissedProjectile"];
    if (!entry->isDictionary()) entry = &attributes;
    return initWithBasename((*entry)["ProjectileBasename"].asString(), target, launchPoint, delay, attributes, damager);
}

bool Projectile::initWithBasename(const std::string& basename, Enemy* enemy, Point launchPoint, float delay,
                                  const Value& attributes, EnemyDamagerProtocol* damager) {
    if (!initShot(basename, launchPoint, delay, attributes, damager)) return false;
    // Set before aiming, since the base calculateTargetPositionWithEnemy does nothing for a shot
    // at a position.
    targetIsPosition_ = false;
    targetEnemy_ = enemy;
    calculateTargetPositionWithEnemy(enemy);
    resolveShoot();
    return true;
}

bool Projectile::initWithBasename(const std::string& basename, Point target, Point launchPoint, float delay,
                                  const Value& attributes, EnemyDamagerProtocol* damager) {
    if (!initShot(basename, launchPoint, delay, attributes, damager)) return false;
    targetIsPosition_ = true;
    targetPosition_ = target;
    targetEnemy_.reset();
    // The base version returns at once, but an override may still act on the null enemy.
    calculateTargetPositionWithEnemy(nullptr);
    resolveShoot();
    return true;
}

bool Projectile::initShot(const std::string& basename, Point position, float delay, const Value& attributes,
                          EnemyDamagerProtocol* damager) {
    // Comes first, so that a missing picture leaves nothing on the map or in the live list.
    if (!initPicture(basename, attributes["ProjectileAnimationFrames"].asString())) return false;
    damager_ = damager;
    damageMultiplier_ = 1;
    damage_ = 0;
    attributes_ = attributes;
    delay_ = delay;
    // Set before setPosition, which works out the depth from it.
    zOrderLayer_ = BattleLayer::kShots;
    setPosition(position);
    setVisible(false);
    addToBattle(*this, zOrderLayer_);
    liveList().emplace_back(this);
    // An accuracy of 75 hits on rolls up to 0.75. accuracy() may read attributes_, which therefore
    // have to be stored by now.
    willHit_ = accuracy() / 100.0 >= randomUnit();
    return true;
}

bool Projectile::initPicture(const std::string& basename, const std::string& frames) {
    if (!frames.empty()) {
        if (!initWithPlist(projectileFile(basename + ".plist"))) return false;
        addAnimationWithName("idle", frames);
        animateRandomStartByName("idle");
        return true;
    }
    const std::string name = basename + ".png";
    // The file for the display's resolution is preferred, then the plain one; if neither exists,
    // the name is looked up as a sprite frame.
    for (const std::string& file : {Utils::getResourceImageByResolutionDisplay(name), name}) {
        if (FileSystem::shared().exists(projectileFile(file))) return initWithFile(projectileFile(file));
    }
    return initWithSpriteFrameName(name);
}

void Projectile::setOwnerTower(Tower* tower) {
    ownerTower_ = tower;
}

void Projectile::setTargetEnemy(Enemy* enemy) {
    targetEnemy_ = enemy;
}

bool Projectile::hasValidTarget() const {
    return targetEnemy_ && targetEnemy_->isValid();
}

void Projectile::calculateTargetPositionWithEnemy(Enemy* enemy) {
    if (targetIsPosition_ || !enemy) return;
    // A flight time that goes by the distance needs a first guess at the target.
    targetPosition_ = enemy->targetPosition();
    targetPosition_ = enemy->futurePathTargetPositionWithTime(secondsToImpact());
}

float Projectile::animationDuration() const {
    // 300 points at scale 2 and velocity 150 take 1 second.
    return getPosition().distance(targetPosition_) / typeDevice() / velocity();
}

float Projectile::secondsToImpact() const {
    const float flight = animationDuration();
    // A velocity of 0 makes the flight infinite or not a number; it then counts as 0 and only the
    // delay remains.
    return delay_ + (std::isfinite(flight) ? flight : 0);
}

float Projectile::missRadius() const {
    return static_cast<float>(attributes_["MissedProjectileRadius"].asInt()) * typeDevice();
}

void Projectile::scatterIfMissing() {
    if (!willHitEnemy()) randomizeTargetPositionInRange(missRadius());
}

void Projectile::randomizeTargetPositionInRange(float radius) {
    // Half the radius bounds the shift. Each retry that finds no water widens the circle a little,
    // and after the fifth the last point is taken wherever it lies.
    Point point = randomPointWithinCircle(targetPosition_, radius / 2);
    for (int retry = 0; retry < kScatterRetries && !MapShared::pointIsInsideWaterAreas(point); ++retry) {
        point = randomPointWithinCircle(targetPosition_, radius / 2);
        radius += 0.5f;
    }
    targetPosition_ = point;
}

void Projectile::resolveShoot() {
    runAction(sequence(delay(delay_), call([this] { performShoot(); })));
}

void Projectile::performShoot() {
    placeEmitters();
    setVisible(true);
    // Built only now, so it sees a target point that was changed during the delay.
    if (const Ref<Action> flight = hitAction()) runAction(flight);
    onShotPerformed();
}

void Projectile::placeEmitters() {
    for (const Emitter& emitter : getEmitters()) emitter.getEmitterParticle()->setPosition(getPosition());
    addEmittersToBatchNode();
}

Ref<Action> Projectile::arcTo(float seconds, Point target, float height) {
    return jumpTo(seconds, target, height * typeDevice(), 1);
}

Ref<Action> Projectile::spin() const {
    const bool rightwards = targetPosition_.x > getPositionX();
    return easeOut(rotateBy(animationDuration(), rightwards ? kSpinDegrees : -kSpinDegrees), 2);
}

void Projectile::setPosition(Point position) {
    // Depth follows from the layer and the height on the map, so a purely sideways move leaves it
    // as it is.
    if (position.y != getPositionY()) setZOrder(MapShared::calculateZOrderWithLayer(zOrderLayer_, position.y));
    EmittingAnimatedSprite::setPosition(position);
}

void Projectile::setzOrderLayer(int layer) {
    zOrderLayer_ = layer;
    setZOrder(MapShared::calculateZOrderWithLayer(layer, getPositionY()));
}

float Projectile::Damage() {
    // A range is rolled once and kept, so later calls for the same shot start from the same
    // damage; a value set beforehand is not replaced unless it is 0.
    if (damage_ == 0 && attributes_["Damage"].isText())
        damage_ = Shared::floatInRangeFromString(attributes_["Damage"].asString());
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    const bool hiredBonus = towerName_.starts_with("NPC") && profile.boughtGeneral2;
    const bool moraleBonus = damager_ && damager_->moraleBoostActivated();
    // The multiplier and both bonuses multiply each other instead of adding up.
    return damage_ * damageMultiplier_ * bonusFactor(hiredBonus, profile.getGeneralNPCDamageUpgdrade()) *
           bonusFactor(moraleBonus, profile.getGeneralMoraleBoostUpgrade());
}

void Projectile::damageEnemy() {
    if (targetIsPosition_ || !targetEnemy_) return;
    // Fractions are dropped after armour: 12.7 takes 12 hit points, and anything below 1 takes
    // none.
    targetEnemy_->modifyHPModifiedBy(-std::trunc(afterArmour(Damage(), targetEnemy_->getArmour())), damager_);
}

bool Projectile::touchesEnemy() const {
    return std::ranges::any_of(GameLogic::sharedLogic().getEnemies(), [this](const Enemy* enemy) {
        return enemy->boundingBox().containsPoint(getPosition());
    });
}

void Projectile::leaveBlast(Node& blast, Point position) {
    blast.setPosition(position);
    addToBattle(blast, BattleLayer::kBlasts);
}

void Projectile::damageEnemiesByDistance() {
    // Scaled first and then cut to a whole number: 33 at scale 1.5 gives 49.
    const float radius = std::trunc(static_cast<float>(attributes_["BlastRadius"].asInt()) * typeDevice());
    blastEnemiesByDistance(
        targetPosition_, radius, [this] { return Damage(); }, damager_);
}

}  // namespace ombrelast

/*
 * Runs a drone from its throw to its sinking. `doFlightAnimationWithTarget` chains the jump, the
 * landing with its optional shockwave, and the unpacking, after which the drone is enabled and may
 * fire. Kills raise its rank through `upgradeToLevel`, which also restarts the timer that ends in
 * `sink`. The enabled flag gates firing and kill counting, and a static count of enabled drones
 * switches the enemies' kill reports on and off. That count stays right only if each change of the
 * flag goes through `setEnabled`.
 */
#include "Classes/Model/Towers/DroneTower.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/PlayerProfiles/AchievementsManager.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Projectiles/Projectile.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"
#include "Classes/Model/Triggers/ImpactTriggers.h"

namespace ombrelast {

namespace {

constexpr int kShockwaveUpgrade = 0;
constexpr int kBarrageUpgrade = 4;
constexpr int kDeathTag = 99999;
constexpr float kFlightHeight = 100;
constexpr float kUnpackSeconds = 1;
constexpr float kSecondShotDelay = 0.1f;

bool hasUpgrade(int position) {
    return PlayerProfile::sharedInstance().upgradeStatusForObject(DroneTower::kClassName, position);
}

}  // namespace

// A drone destroyed while enabled must still give back its place in the static count.
DroneTower::~DroneTower() {
    setEnabled(false);
}

bool DroneTower::initWithInitialZOrderLayer(int layer, Point start) {
    if (!initTower()) return false;
    // Rounding stays off until the landing, so that the flight moves smoothly. The mothership flag
    // is set after the start position, so that this first placing cannot already take the drone
    // off its launch layer.
    setRoundPosition(false);
    setPosition(start);
    launchZLayer_ = layer;
    overMothership_ = true;
    upgradeToLevel(1);
    return true;
}

void DroneTower::setupTower() {
    Tower::setupTower();
    spawnTime_ = currentGameTime();
    if (!hasUpgrade(kBarrageUpgrade)) return;
    Ref<TowerPower> barrage = ManageObjectName::newPowerWithName("DroneBarragePower");
    if (!barrage || !barrage->initWithParent(*this)) return;
    // The barrage comes with the upgrade, bought and activated at once. If it cannot be set up,
    // `barragePower_` stays null, which the other methods check for.
    barrage->buy();
    barrage->activate();
    barragePower_ = barrage;
    setPowers({barrage});
}

std::string DroneTower::currentLevelSpriteFramePlist() const {
    return towerFile(spriteGeneralBasename() + ".plist");
}

void DroneTower::setupAnimationsForCurrentLevel() {
    Tower::setupAnimationsForCurrentLevel();
    if (level() == 1) animateByName("spin");
}

float DroneTower::rangeFactor() const {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    return bonusFactor(profile.boughtDroneTower1, profile.getDroneTowerRangeUpgrade());
}

void DroneTower::doFlightAnimationWithTarget(Point target, Point origin) {
    setVisible(true);
    setFlipX(target.x > origin.x);
    animateByName("spin");
    const auto unpacked = [this] {
        SoundManager::playEffect("pirate_drone_unpack.mp3", SOUND_FX_GROUP::Events);
        animateByName("idle");
        enableTower();
    };
    // The drone is enabled a second after it touches down, so it cannot fire in the air or while
    // unpacking.
    runAction(sequence(jumpTo(minFlightTime(), target, kFlightHeight * typeDevice(), 1), call([this] { land(); }),
                       delay(kUnpackSeconds), call(unpacked)));
}

void DroneTower::land() {
    if (hasUpgrade(kShockwaveUpgrade)) {
        logDebug("DroneTower::doFlightAnimationWithTarget_block2");
        // The damage is drawn once per landing, and the shockwave is created with that one amount.
        const auto damage = static_cast<float>(Shared::intInRangeFromString(shockwaveDamage()));
        ShockwaveTrigger::createWithDelegate(*this, this, damage, shockwaveForce());
    }
    SoundManager::playEffect("pirate_drone_splash.mp3", SOUND_FX_GROUP::Events);
    animateByName("unpack", 1);
    setFlipX(false);
    // Undoes the tilt and the mirroring that the flight left behind.
    setRotation(0);
    setRoundPosition(true);
}

float DroneTower::triggerRange(Trigger& /*trigger*/) {
    return getRootDictionary()["ShockwaveRange"].asFloat() * typeDevice();
}

void DroneTower::setPosition(Point position) {
    // A mirrored picture faces the other way, so its heading is reversed. A position of zero
    // counts as not yet placed: the first placing must not turn the drone.
    const Point heading = isFlipX() ? getPosition() - position : position - getPosition();
    if (heading != Point() && getPosition() != Point()) setRotation(-Utils::angleWithVector(heading));
    // Must come before the base call, since it compares the new height with the old one.
    updateZOrderWithYPosition(position.y);
    Tower::setPosition(position);
}

void DroneTower::updateZOrderWithYPosition(float y) {
    if (!overMothership_) return;
    // Until the drone is clear of the ship, its order follows its height within the launch layer.
    // The height and the box tested below are those from before this move.
    if (y != getPositionY()) setZOrder(MapShared::calculateZOrderWithLayer(launchZLayer_, getPositionY()));
    const Mothership* ship = GameLogic::sharedLogic().getMothership();
    if (ship && ship->boundingBox().intersectsRect(boundingBox())) return;
    // Happens once: from here on the order is left alone until `enableTower` puts the drone among
    // the units.
    overMothership_ = false;
    setZOrder(MapShared::calculateZOrderWithLayer(BattleLayer::kAirborne));
}

void DroneTower::setEnabled(bool enabled) {
    // Counts real changes only. Sinking, cleanup and destruction each switch the drone off, but
    // just the first of them lowers the count.
    if (std::exchange(enabled_, enabled) == enabled) return;
    enabledCount_ += enabled ? 1 : -1;
    Enemy::setIsKillEnemyProtocol(isAnyEnabled());
}

void DroneTower::enableTower() {
    setEnabled(true);
    lostSightOfEnemy();
    setZOrder(MapShared::calculateZOrderWithLayer(BattleLayer::kUnits, getPositionY()));
}

void DroneTower::disableTower() {
    setEnabled(false);
    if (barragePower_) barragePower_->removeFromParent();
    barragePower_.reset();
    setPowers({});
}

void DroneTower::fireWithTargetEnemy(Enemy* enemy) {
    if (!enabled_) return;
    Tower::fireWithTargetEnemy(enemy);
    if (!PlayerProfile::sharedInstance().boughtDroneTower3) return;
    // The enemy may be gone when the second shot is due, so the action holds it weakly and
    // `fireSecondShot` checks for null.
    runAction(sequence(delay(kSecondShotDelay), call([this, target = Weak<Enemy>(enemy)] { fireSecondShot(target); })));
}

void DroneTower::fireSecondShot(Enemy* enemy) {
    if (!enabled_ || !enemy) return;
    // A barrage waits for the end of the running animation, so that must not be restarted.
    if (isBarrageFiring()) {
        // Launches the shot without the base class's firing routine, which would restart the
        // animation.
        buildProjectilesTargetingEnemy(enemy);
    } else {
        Tower::fireWithTargetEnemy(enemy);
    }
}

bool DroneTower::isBarrageFiring() const {
    return barragePower_ && barragePower_->status() == PowerStatus::Firing;
}

Projectiles DroneTower::buildProjectilesTargetingEnemy(Enemy* enemy) {
    Projectiles volley;
    for (const auto& [name, entry] : attributes()["Projectiles"].entries()) {
        // Entries of other classes are no part of the ordinary shot and are skipped.
        if (entry["Class"].asString() != "CannonProjectile") continue;
        if (Ref<Projectile> ball = launchProjectile(enemy, name, entry)) volley.push_back(ball);
    }
    return volley;
}

void DroneTower::builtProjectile(Projectile& projectile, const Value& entry) {
    playFireSoundAfter(entry["Delay"].asFloat());
    // The increase is a percentage: 25 gives a multiplier of 1.25.
    projectile.setDamageMultiplier(1 + attributes()["DamageIncrease"].asFloat() / 100);
}

void DroneTower::killedEnemy(EnemyProtocol& /*enemy*/) {
    if (!enabled_) return;
    ++kills_;
    const Value& ranks = getAttributesByLevelArray();
    // Searches down from the top rank, whose entry is at index rank - 1. If the ranks need 0, 5,
    // 12 and 20 kills, 13 kills give rank 3. Several ranks can be gained at once, and none is ever
    // lost.
    int rank = static_cast<int>(ranks.size());
    while (rank > 1 && ranks[rank - 1]["KillsRequired"].asInt() > kills_) --rank;
    if (rank > level()) upgradeToLevel(rank);
}

void DroneTower::upgradeToLevel(int level) {
    innerUpgradeToLevel(level);
    // Puts the barrage back into the list of powers after the base class's upgrade.
    if (barragePower_) setPowers({barragePower_});
    if (isBarrageFiring()) barragePower_->didFire();  // the animation that it waited for is gone
    // The new rank may have its own time to live, so the timer is set again, after the upgrade has
    // changed the attributes.
    createDieAction();
    AchievementsManager::sharedManager().levelUpTurtlePower(level);
    if (level <= 1) return;
    createRankUpEffect("glow");
    createRankUpEffect(format("rank_%d", level - 1));
}

void DroneTower::createRankUpEffect(const std::string& animation) {
    static const Value frames =
        Value::dictionary({{"glow", "1-5"}, {"rank_1", "6-12"}, {"rank_2", "13-19"}, {"rank_3", "20-26"}});
    // A rank without frames shows no effect: rank 5 would ask for "rank_4", which the table lacks.
    if (!frames.contains(animation)) return;
    const auto effect = RSAnimatedSprite::createRSAnimatedSpriteWithBasename("tower_type_drone_lvlup");
    if (!effect) return;
    effect->setAnchorPoint({0.5f, 0});
    effect->setPosition({getContentSize().width / 2, -10 * typeDevice()});
    addChild(effect);
    playOnceAndRemove(*effect, animation, frames[animation].asString());
}

float DroneTower::getTimeToLive() const {
    // Counted from the spawn, not from the last change of rank. Spawned at 100 with 40 seconds, it
    // has 30 left at 110; a rank with 50 seconds makes that 40.
    return std::max(spawnTime_ + attributes()["TimeLiving"].asFloat() - currentGameTime(), 0.0f);
}

void DroneTower::createDieAction() {
    // Without this the timer of the earlier rank would still run and sink the drone too soon.
    stopActionByTag(kDeathTag);
    runAction(tagged(kDeathTag, sequence(delay(getTimeToLive()), call([this] { sink(); }))));
}

void DroneTower::sink() {
    // Disabled first, so that it neither fires nor counts kills while the sinking animation plays.
    // It then leaves the list of towers before it leaves the map.
    disableTower();
    animateByName("sink", 1);
    const auto leaveList = [this] { std::erase(GameLogic::sharedLogic().getTowers(), static_cast<Tower*>(this)); };
    runAction(sequence(delay(animationDurationForName("sink")), call(leaveList), removeSelf()));
}

void DroneTower::cleanup() {
    // Covers a drone taken off the map before its time is over, without waiting for its
    // destructor.
    setEnabled(false);
    Tower::cleanup();
}

}  // namespace ombrelast

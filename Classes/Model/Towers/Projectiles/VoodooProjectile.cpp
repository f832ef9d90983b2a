/*
 * Moves a homing bolt frame by frame in update() instead of by an action. Firing starts the
 * updates; each one aims at the target's present position and steps towards it until the bolt
 * arrives, then shows the flash, deals the damage and removes the bolt. The level read from the
 * picture's name selects the sparkles and the flash. Upgrades in the player's profile affect the
 * damage, the target's armour and the chance of a hex.
 */
#include "Classes/Model/Towers/Projectiles/VoodooProjectile.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/ZOrderManager.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {

namespace {

constexpr float kArrivalMargin = 6;
constexpr float kHexChance = 0.1f;
constexpr int kFlashMoveTag = 1001;

struct BoltLook {
    int particles;
    const char* hitFrames;
};

BoltLook lookForLevel(int level) {
    constexpr BoltLook kLooks[Tower::kMaxLevel] = {{1, "1-5"}, {1, "1-5"}, {2, "6-10"}, {1, "11-15"}, {3, "16-20"}};
    // Levels start at 1 and rows at 0. Level 3 takes the third row, particles 2 and frames 6-10,
    // while a level outside the range gets the nearest row.
    return kLooks[std::clamp(level, 1, Tower::kMaxLevel) - 1];
}

}  // namespace

bool VoodooProjectile::initWithBasename(const std::string& basename, Enemy* enemy, Point launchPoint, float delay,
                                        const Value& attributes, EnemyDamagerProtocol* damager) {
    if (!Projectile::initWithBasename(basename, enemy, launchPoint, delay, attributes, damager)) return false;
    // A name ending in "magic03" gives 3. The name must have at least two characters, as the
    // subtraction is unsigned.
    level_ = parseInt(Utils::subStringFromIndex(basename, basename.size() - 2));
    addSparkles(basename);
    return true;
}

void VoodooProjectile::addSparkles(const std::string& basename) {
    // Several levels share a sparkle file: "magic04" becomes "magic_particles01", just as
    // "magic01" does.
    const std::string name = Utils::stringByReplacingOccurrencesOfString(
        basename, format("magic%02d", level_), format("magic_particles%02d", lookForLevel(level_).particles));
    const Ref<ParticleSystem> sparkles = ParticleSystem::create("Effects/" + name + ".plist");
    // Without its sparkles the bolt still flies, since the init does not depend on them.
    if (!sparkles) return;
    sparkles->setPositionType(ParticleSystem::PositionType::Relative);
    addEmitter(sparkles, 1, BattleLayer::kShots);
    addEmittersToBatchNode();
}

void VoodooProjectile::calculateTargetPositionWithEnemy(Enemy* enemy) {
    if (enemy && !targetIsPosition_) setTargetPosition(enemy->targetPosition());
}

void VoodooProjectile::onShotPerformed() {
    const Tower* tower = getOwnerTower();
    // The target may be lost before the shot goes off, and the tower's current choice then takes
    // its place.
    if (!hasValidTarget() && tower && tower->getChosenEnemy()) setTargetEnemy(tower->getChosenEnemy());
    faceTarget();
    scheduleUpdate();
}

void VoodooProjectile::faceTarget() {
    setRotation(360 - Utils::angleWithVector(getTargetPosition() - getPosition()));
}

void VoodooProjectile::update(float dt) {
    // Once the target is gone the last position stands, and the bolt flies on to that point.
    if (hasValidTarget()) setTargetPosition(getTargetEnemy()->targetPosition());
    const Point way = getTargetPosition() - getPosition();
    const float stride = velocity() * typeDevice() * dt;
    // At velocity 200, scale 1 and 0.05 seconds the stride is 10, so a target 8 away is reached in
    // this step. A distance of 0 also counts as reached, which keeps a zero vector from being
    // normalized below.
    const bool reaches = stride >= way.length();
    // Turned before the move, because on arrival no direction would be left to face.
    faceTarget();
    setPosition(reaches ? getTargetPosition() : getPosition() + way.normalized() * stride);

    // Measured from the position before this step, and on each axis apart, so the margin is a
    // square and not a circle.
    const bool close = std::max(std::abs(way.x), std::abs(way.y)) <= kArrivalMargin * typeDevice();
    if (!reaches && !close) return;
    // The flash comes before the damage, which may kill the enemy that the flash is to be placed
    // on.
    playHitAnimation();
    damageEnemy();
    removeFromParent();
}

float VoodooProjectile::Damage() {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    return Projectile::Damage() * bonusFactor(profile.boughtVoodooTower0, profile.getVoodooTowerDamageUpgrade());
}

void VoodooProjectile::damageEnemy() {
    if (targetIsPosition_ || !hasValidTarget()) return;
    Enemy& target = *getTargetEnemy();
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    // Worked out before the armour modifier is set, so this figure rests on the armour the target
    // had when the bolt arrived.
    const float damage = afterArmour(Damage(), target.getMagicArmour());
    if (profile.boughtVoodooTower2) target.setArmourModifier(profile.getVoodooTowerArmourUpgrade() / 100);
    // Spares the hex for enemies that would outlast several hits. With a damage of 20 and an
    // upgrade value of 3, the target needs more than 60 HP, counted before this hit is taken off.
    const bool worthHexing = !target.getHexed() && target.HP() > damage * profile.getVoodooTowerHexUpgrade();
    if (profile.boughtVoodooTower4 && worthHexing && randomUnit() < kHexChance) target.setHexed(true);
    target.modifyHPModifiedBy(-damage, getDamager());
}

void VoodooProjectile::playHitAnimation() {
    SoundManager::playEffect("voodoo_hit.mp3", SOUND_FX_GROUP::Weapons);
    const Ref<RSAnimatedSprite> flash = RSAnimatedSprite::createWithPlist(projectileFile("tower_type03_fx.plist"));
    if (!flash) return;
    leaveBlast(*flash, getTargetPosition());
    // The bolt may have stopped short of a moving target: the flash shows on the target itself.
    if (hasValidTarget()) flash->runAction(place(getTargetEnemy()->targetPosition()))->setTag(kFlashMoveTag);
    ZOrderManager::sharedManager().addFlaggedObject(flash);
    playOnceAndRemove(*flash, format("hitlvl%02d", level_), lookForLevel(level_).hitFrames);
}

}  // namespace ombrelast

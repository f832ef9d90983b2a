/*
 * Lets a tower ride on a hired unit, sharing the unit's anchor point, walk frame and mirroring.
 * initWithUnit() has to come first, since setupAnimations() reads the unit without a test.
 * Subclasses supply the endings of the animation names, and can use launchCannonBall() to build
 * their shots.
 */
#include "Classes/Model/NPC/NPCWeapon.h"

#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Projectiles/CannonProjectile.h"

namespace ombrelast {

bool NPCWeapon::initWithUnit(NPCUnit& unit) {
    // Set before initTower(), so that whatever it runs can already reach the unit.
    unit_ = &unit;
    if (!initTower()) return false;
    setRoundPosition(false);
    return true;
}

void NPCWeapon::setupAnimations(std::initializer_list<Frames> animations, float anchorShift) {
    addSpriteFramesFromPlist(currentLevelSpriteFramePlist(), false);
    setBasename(spriteGeneralBasename());
    for (const auto& [name, frames] : animations) addAnimationWithName(name, frames);
    setAnchorPoint(unit_->getAnchorPoint() + Point(anchorShift, 0));
    animateIdle();
}

void NPCWeapon::idleWithUnit() {
    if (!unit_) return;
    // A negative index from the unit counts as the first frame.
    const int frame = std::max(unit_->nextAnimationFrameIndex(), 0);
    animateByNameBlock("idle_" + orientationAnimationSubstring(), frame, kForever, 0, false, {});
    setScaleX(unit_->getScaleX());
}

void NPCWeapon::fireWithTargetEnemy(Enemy* enemy) {
    setStatus(TowerStatus::Busy);
    setLastShotTime(currentGameTime());
    animateByName("shoot_" + orientationAnimationSubstring(), 1, [this] { didFire(); });
    // The returned list is not used here, so a weapon whose ball comes later may return an empty
    // one.
    buildProjectilesTargetingEnemy(enemy);
    firePowersWithShot();
}

Ref<Projectile> NPCWeapon::launchCannonBall(Enemy* enemy, const std::string& key, Point spawnPoint, float delay) {
    constexpr const char* kBallClass = "CannonProjectile";
    // Tested before anything is made, so an entry of another class costs nothing and yields null.
    if (attributes()["Projectiles"][key]["Class"].asString() != kBallClass) return nullptr;
    Ref<Projectile> ball = make<CannonProjectile>();
    if (!ball->initWithTargetEnemy(enemy, projectilePositionWithSpawnPoint(spawnPoint), delay, attributes(), key, this))
        return nullptr;
    ball->setTowerName(kBallClass);
    // There the shots must be able to pass behind the fort.
    if (GameLogic::sharedLogic().getMapName() == "level06.plist") ball->setzOrderLayer(BattleLayer::kUnits);
    return ball;
}

}  // namespace ombrelast

/*
 * Holds an enemy in place and damages it at intervals. Time running out, a kill or a change of
 * position leads to `ungrow`, whose animation ends in `letGo`. Removal from the stage then reaches
 * `cleanup`, which reports to the power.
 */
#include "Classes/Model/Towers/SpecialPowers/Tentacle.h"

#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/DroneTower.h"
#include "Classes/Model/Towers/SpecialPowers/PowerEffects.h"
#include "Classes/Model/Towers/SpecialPowers/TentacleGrabPower.h"

namespace ombrelast {
namespace {

constexpr Point kAnchor{0.524f, 0.619f};

}  // namespace

bool Tentacle::initWithEnemy(Enemy& enemy, float holdSeconds, int damage, float interval, TentacleGrabPower& power) {
    if (!initWithPlist("tower_type02_lv4_tentacles.plist")) return false;
    enemy_ = &enemy;
    power_ = &power;
    damage_ = damage;

    enemy.stopFollowingPath();
    // Several tentacles may hold one enemy. The count lets the last to let go set it moving again.
    enemy.setTentacleAmount(enemy.getTentacleAmount() + 1);
    grabPosition_ = enemy.getPosition();
    setAnchorPoint(kAnchor);
    setPosition(grabPosition_ + enemy.tentaclePosOffset());
    setScale(scaleToFit(enemy, enemy.tentacleScale()));

    addAnimationWithName("grow", "1-9");
    addAnimationWithName("press", "8-9");
    addAnimationWithName("ungrow", "9-1");
    animateByName("grow", 1, [this] { press(); });
    schedule(&Tentacle::damageEnemy, interval);
    // Starts early enough to be gone when the hold ends: 5 seconds with a withdrawal of 0.5 starts
    // it at 4.5.
    scheduleOnce(&Tentacle::ungrow, std::max(holdSeconds - animationDurationForName("ungrow"), 0.0f));
    return true;
}

void Tentacle::damageEnemy() {
    enemy_->modifyHPModifiedBy(-std::floor(afterArmour(static_cast<float>(damage_), enemy_->getArmour())), this);
    enemy_->setHitByTentacle(true);
    // The path is stopped, so a position that differs at all means that something else has moved
    // the enemy.
    if (enemy_->isValid() && enemy_->getPosition() == grabPosition_) return;
    unschedule(&Tentacle::damageEnemy);
    ungrow();
}

// A kill can call this from inside `damageEnemy`, which then calls it again. The flag keeps the
// count from being lowered twice.
void Tentacle::ungrow() {
    if (!std::exchange(ungrowing_, true)) animateByName("ungrow", 1, [this] { letGo(); });
}

void Tentacle::letGo() {
    Enemy::setIsKillEnemyProtocol(DroneTower::isAnyEnabled());
    enemy_->setTentacleAmount(enemy_->getTentacleAmount() - 1);
    if (enemy_->getTentacleAmount() == 0) {
        // A teleport sets the ship going by itself when it ends.
        if (enemy_->getStatus() != EnemyStatus::Teleporting) enemy_->resumeFollowingPath();
        enemy_->setHitByKraken(false);
    }
    std::erase(GameLogic::sharedLogic().getTentacles(), this);
    removeFromParent();
}

// Reports here and not in `letGo`, so that a removal by other means counts too. A power off the
// stage is not told.
void Tentacle::cleanup() {
    if (TentacleGrabPower* power = std::exchange(power_, nullptr); power && power->isRunning())
        power->tentacleDidFinish();
    RSAnimatedSprite::cleanup();
}

}  // namespace ombrelast

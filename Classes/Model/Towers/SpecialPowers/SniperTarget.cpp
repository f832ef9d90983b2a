/*
 * Shows a crosshair on an enemy, and deals the sniper's damage when its animation ends. It then
 * removes itself, and cleanup() tells the power that the shot is over.
 */
#include "Classes/Model/Towers/SpecialPowers/SniperTarget.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/SpecialPowers/PowerEffects.h"
#include "Classes/Model/Towers/SpecialPowers/SingleTargetPowers.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

constexpr float kDesignWidth = 80;
constexpr int kHighestRoll = 99;
constexpr int kLeastFactor = 2;
constexpr int kFactorCount = 3;

}  // namespace

bool SniperTarget::initWithEnemy(Enemy& enemy, int successRate, int damage, SniperShotPower& power) {
    if (!initWithPlist("tower_type01_lv04_sniper.plist")) return false;
    enemy_ = &enemy;
    power_ = &power;
    damage_ = damage;
    successRate_ = successRate;

    setPosition(Utils::getContentSizeCenter(&enemy));
    setScale(scaleToFit(enemy, kDesignWidth));
    addAnimationWithName("sniperTarget", "1-12");
    animateByName("sniperTarget", 1, [this] {
        damageEnemy();
        removeFromParent();
    });
    return true;
}

void SniperTarget::damageEnemy() {
    // The roll runs from 1 to 99 and must be below the rate: at 20, rolls 1 to 19 succeed. Success
    // multiplies the damage by 2, 3 or 4, so 50 becomes 100, 150 or 200.
    const bool success = randomBelow(kHighestRoll) + 1 < successRate_;
    const int factor = success ? kLeastFactor + randomBelow(kFactorCount) : 1;
    enemy_->modifyHPModifiedBy(static_cast<float>(-damage_ * factor), power_ ? power_->getParentTower() : nullptr);
}

void SniperTarget::cleanup() {
    // This also runs when the enemy leaves and takes the crosshair along, so the power is released
    // without a hit. Clearing the link first keeps the report to one.
    if (SniperShotPower* power = std::exchange(power_, nullptr); power && power->isRunning())
        power->sniperShotDidFinish();
    RSAnimatedSprite::cleanup();
}

}  // namespace ombrelast

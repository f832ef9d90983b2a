/*
 * Carries a unit from its first loss of hit points to its removal. Damage and healing enter
 * through `modifyHPModifiedBy`, which calls `die` at zero; `innerDie` then pays the rewards and,
 * after a short delay, `finishDying` swaps the unit for its wreck and announces the death.
 * `status_` says that the unit is dead, while `deathBegun_` says that the payout has started, and
 * the two are set at different moments. The armour and speed modifiers that effects add up are
 * also applied here.
 */
#include "Classes/Model/Enemies/Enemy.h"

#include <algorithm>
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Effects/DeathAnimation.h"
#include "Classes/Model/Enemies/Effects/HealthBar.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

namespace ombrelast {
namespace {

constexpr float kLowestSpeedModifier = 0.001f;
constexpr float kDeathDelaySeconds = 1.0f / 6;

constexpr int kFewestToesShown = 8;
constexpr int kToeSpread = 7;
constexpr int kToesPaidPerToeShown = 2;
constexpr Point kToeOffset{10, 50};
constexpr Point kFlyingToeOffset{10, 120};
constexpr float kToeRise = 20;
constexpr float kToeSeconds = 1.5f;

}  // namespace

float Enemy::getMaxHP() const {
    return base_.maxHP * PlayerProfile::sharedInstance().enemyHPMultiplier();
}

// A negative modifier counts as zero, so armour never turns into extra damage. A base of 40 with a
// modifier of 1.5 gives 60.
float Enemy::getArmour() const {
    return base_.armour * std::max(armourModifier_, 0.0f);
}

float Enemy::getMagicArmour() const {
    return base_.magicArmour * std::max(magicArmourModifier_, 0.0f);
}

// The raw sum is kept apart from the clamped value so that effects can take back exactly what they
// added. From 1, deltas of -0.7 and -0.6 leave a sum of -0.3 and a modifier of 0.001; returning
// 0.7 then gives 0.4, where a clamped sum would give 0.701.
void Enemy::setSpeedModifier(float delta) {
    if (GameLogic::sharedLogic().getMapName().empty()) return;
    speedModifierSum_ += delta;
    speedModifier_ = std::max(speedModifierSum_, kLowestSpeedModifier);
}

void Enemy::modifyHPModifiedBy(float delta, EnemyDamagerProtocol* damager) {
    if (!isValid()) return;
    // Healing and damage without a damager are never scaled by the hex.
    if (hexed_ && damager && delta < 0 && damager->applyHexWhenAttacking()) {
        delta *= PlayerProfile::sharedInstance().getVoodooTowerHexUpgrade();
    }
    // Must come before `die`, since `innerDie` reports the kill to this damager. A null damager
    // replaces the earlier one, so nobody is told of such a death.
    lastDamager_ = damager;
    hp_ += delta;
    // The damager hears the full delta, before the limits below: healing 30 at 90 of 100 reports
    // 30, though only 10 is gained.
    if (damager) damager->damagedEnemy(*this, delta);

    if (HP() <= 0) {
        hp_ = 0;
        die();
        if (damager && ChallengeManager::sharedInstance().isActive(Challenge::kHighFlier)) damager->addEnemyKilled();
    } else {
        hp_ = std::min(hp_, getMaxHP());
    }
    updateHealthBar();
}

void Enemy::addHealthBar() {
    healthBar_ = HealthBar::createHealthBarWithPosition(getContentSize().at(0.5f, 1));
    if (healthBar_) addChild(healthBar_);
}

void Enemy::setHealthBar(HealthBar* bar) {
    healthBar_ = bar;
}

void Enemy::updateHealthBar() {
    if (healthBar_) healthBar_->updateHealtBarWithFloat(HP() / getMaxHP());
}

void Enemy::removeHealthBar() {
    if (healthBar_) healthBar_->removeFromParent();
    healthBar_ = nullptr;
}

// Death

void Enemy::die() {
    if (isDead()) return;
    status_ = EnemyStatus::Dead;
    innerDie();
}

// After this `die` returns at once, so a caller must go on to `innerDie` itself.
void Enemy::markDead() {
    status_ = EnemyStatus::Dead;
    followingPath_ = false;
}

// Writes `status_` directly because `setStatus` ignores the dead. Without clearing `deathBegun_`,
// the next `innerDie` would stop before the payout and the wreck.
void Enemy::revive() {
    status_ = EnemyStatus::Stopped;
    deathBegun_ = false;
}

void Enemy::innerDie() {
    markDead();
    // The status cannot serve as this guard, because `die` has already set it to dead by the time
    // it calls here.
    if (std::exchange(deathBegun_, true)) return;
    if (lastDamager_ && reportsKills_) lastDamager_->killedEnemy(*this);
    awardToesOrNot();
    removeHealthBar();
    runAction(sequence(delay(delayBeforeDeathAnim()), call([this] { finishDying(); })));
}

float Enemy::delayBeforeDeathAnim() const {
    return isBoss() ? 0 : kDeathDelaySeconds;
}

void Enemy::finishDying() {
    if (playDeathAnimation()) removeFromParent();
    NotificationCenter::shared().postNotification(kEnemyDiedNotification, this);
}

bool Enemy::playDeathAnimation() {
    Node* layer = GameLogic::sharedLogic().getSpriteBatchNode();
    const Ref<DeathAnimation> wreck = layer ? DeathAnimation::create(*this) : nullptr;
    if (!wreck) {
        // Left on the field, it would keep the level from ending.
        removeFromParent();
        return false;
    }
    layer->addChild(wreck, getZOrder());
    return true;
}

void Enemy::awardToesOrNot() {
    if (!hasToes_) return;
    const int shown = kFewestToesShown + randomBelow(kToeSpread);
    // Credited before any sprite is needed, so the toes count even when nothing can be shown. A
    // label of +11 adds 22.
    PlayerProfile::sharedInstance().levelToes += static_cast<float>(kToesPaidPerToeShown * shown);

    Node* layer = GameLogic::sharedLogic().getSpriteBatchNode();
    const Ref<Sprite> toe = Sprite::createWithSpriteFrameName("ingame_toe.png");
    const Ref<LabelBMFont> label = LabelBMFont::create(format("+%d", shown), Fonts::toeDrop_Font());
    if (!layer || !toe || !label) return;

    const float toeHeight = toe->getContentSize().height;
    label->setPosition({-label->getContentSize().width / 2, toeHeight / 2 - toeHeight / 6});
    label->runAction(fadeOut(kToeSeconds));
    toe->addChild(label);
    toe->setPosition(getPosition() + (isFlying() ? kFlyingToeOffset : kToeOffset) * typeDevice());
    layer->addChild(toe, MapShared::calculateZOrderWithLayer(kOverlayZOrderLayer, toe->getPositionY()));
    // The toe outlives its carrier, so it removes itself.
    toe->runAction(
        sequence(spawn(fadeOut(kToeSeconds), engine::moveBy(kToeSeconds, {0, kToeRise * typeDevice()})), removeSelf()));
}

}  // namespace ombrelast

/*
 * Shows flames on a burning unit as a child node that is scaled to the unit's width and moves with
 * its turns. `create` hands back the effect even when the sheet fails to load; it then has no
 * unit, so `updatePosition` does nothing. The z-order registration made in init is undone in
 * `cleanup`.
 */
#include "Classes/Model/Towers/Effects/EnemyOnFireEffect.h"

#include "Classes/Model/Battle/ZOrderManager.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kBurnSeconds = 2;
constexpr float kMoveSeconds = 0.5f;
constexpr float kShareOfEnemyWidth = 0.6f;

}  // namespace

Ref<EnemyOnFireEffect> EnemyOnFireEffect::create(Enemy& enemy) {
    Ref<EnemyOnFireEffect> effect = make<EnemyOnFireEffect>();
    effect->initWithHitEnemy(enemy);
    return effect;
}

bool EnemyOnFireEffect::initWithHitEnemy(Enemy& enemy) {
    if (!initWithPlist(projectileFile("tower_type02_lv04_fx.plist"))) return false;
    burningEnemy_ = &enemy;
    ZOrderManager::sharedManager().addFlaggedObject(this);
    addAnimationWithName("idle", "1-4");
    animateByName("idle");
    setOpacity(0);
    // After 0.5 + 2 = 2.5 seconds the unit is asked to stop the fire, but only if it still holds
    // this very effect; otherwise an old timer would put out newer flames.
    runAction(sequence(fadeIn(kFadeSeconds), delay(kBurnSeconds), call([this] {
                           if (burningEnemy_ && burningEnemy_->getEnemyOnFireEffectInstant() == this)
                               burningEnemy_->stopFireEffect();
                       })));
    fitToEnemy();
    setAnchorPoint({0.5f, 0});
    setPosition(enemy.fireEffectPosition());
    enemy.addChild(this);
    return true;
}

void EnemyOnFireEffect::fitToEnemy() {
    setScale(burningEnemy_->getContentSize().width * kShareOfEnemyWidth / getContentSize().width);
}

void EnemyOnFireEffect::updatePosition() {
    if (!burningEnemy_) return;
    // A move still under way is stopped first, or two moves would pull at the position together.
    if (moveAction_) stopAction(moveAction_);
    fitToEnemy();
    moveAction_ = runAction(moveTo(kMoveSeconds, burningEnemy_->fireEffectPosition()));
}

void EnemyOnFireEffect::stop() {
    runAction(sequence(fadeTo(kFadeSeconds, 0), removeSelf()));
}

void EnemyOnFireEffect::cleanup() {
    RSAnimatedSprite::cleanup();
    ZOrderManager::sharedManager().removeFlaggedObject(this);
}

}  // namespace ombrelast

/*
 * Repeats an ability at a fixed interval: a scheduled check looks for units in range and prompts
 * the delegate, which may then call applyEffect. Each unit goes through the virtual
 * applyEffectToEnemy, where a subclass makes its change and calls the base to queue the unit and
 * start a delay. When the delay runs out, or the trigger ends, removeEffectFromEnemy follows.
 * Armour and speed are changed by a plus and restored by the same minus, so every application
 * needs exactly one removal.
 */
#include "Classes/Model/Triggers/IntervaledTriggers.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Enemies/Effects/HPDrainEffect.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

void IntervaledTrigger::initWithDelegate(IntervaledTriggerDelegateProtocol& delegate, int interval, float duration) {
    duration_ = duration;
    initKind("IntervaledTrigger", delegate);
    schedule(&IntervaledTrigger::checkEnemiesInRange, static_cast<float>(interval));
}

void IntervaledTrigger::checkEnemiesInRange() {
    auto* delegate = getDelegate<IntervaledTriggerDelegateProtocol>();
    if (delegate && !unitsInRange().empty()) delegate->activateEffect(*this);
}

void IntervaledTrigger::applyEffect() {
    for (const Ref<Enemy>& enemy : unitsInRange()) applyEffectToEnemy(*enemy);
}

void IntervaledTrigger::applyEffectToEnemy(Enemy& enemy) {
    // An override has made its change by now. No delayed call would come to undo it once the
    // trigger has ended, so it is undone at once.
    if (isDestroyed()) return removeEffectFromEnemy(enemy);
    affected_.push_back(&enemy);
    runAction(sequence(delay(duration_), call([this] { endOldestEffect(); })));
}

void IntervaledTrigger::endOldestEffect() {
    // All delays are equally long, so the unit at the front is the one whose time is up. The local
    // reference keeps it alive after it has left the list.
    const Ref<Enemy> enemy = affected_.front();
    affected_.erase(affected_.begin());
    removeEffectFromEnemy(*enemy);
}

void IntervaledTrigger::destroyTrigger() {
    // The base goes first: it stops the pending delays, which would otherwise fire on a list that
    // the loop below has emptied.
    Trigger::destroyTrigger();
    while (!affected_.empty()) endOldestEffect();
}

Ref<IntervaledArmourModificationTrigger> IntervaledArmourModificationTrigger::create(
    IntervaledTriggerDelegateProtocol& delegate, int interval, float duration, float armourModifier) {
    auto trigger = make<IntervaledArmourModificationTrigger>();
    trigger->armourModifier_ = armourModifier;
    trigger->initWithDelegate(delegate, interval, duration);
    // initWithDelegate has set the name to IntervaledTrigger, so this must come after it.
    trigger->setClassName("IntervaledArmourModificationTrigger");
    trigger->setSupportsStackingTriggers(false);
    return trigger;
}

void IntervaledArmourModificationTrigger::applyEffectToEnemy(Enemy& enemy) {
    if (armourModifier_ == 0) return;
    enemy.setArmourModifier(armourModifier_);
    if (!enemy.hasShield()) enemy.addShieldWithFilename("berserker_shield_target");
    IntervaledTrigger::applyEffectToEnemy(enemy);
}

void IntervaledArmourModificationTrigger::removeEffectFromEnemy(Enemy& enemy) {
    enemy.setArmourModifier(-armourModifier_);
    if (enemy.hasShield()) enemy.removeShield();
}

Ref<WindSpeedModificationTrigger> WindSpeedModificationTrigger::create(IntervaledTriggerDelegateProtocol& delegate,
                                                                       int interval, float duration,
                                                                       float speedModifier, float distanceDelta) {
    auto trigger = make<WindSpeedModificationTrigger>();
    trigger->speedModifier_ = speedModifier;
    trigger->distanceDelta_ = distanceDelta;
    trigger->initWithDelegate(delegate, interval, duration);
    trigger->setClassName("WindSpeedModificationTrigger");
    return trigger;
}

void WindSpeedModificationTrigger::applyEffect(float ownDistance) {
    // With 400 to go, a delta of 50 and a device scale of 1, the limit is 450: a unit with 450
    // left gets the gust, one with 451 does not.
    const float limit = ownDistance + distanceDelta_ * typeDevice();
    for (const Ref<Enemy>& enemy : unitsInRange())
        if (enemy->pathDistanceToMothership() <= limit) applyEffectToEnemy(*enemy);
}

void WindSpeedModificationTrigger::applyEffectToEnemy(Enemy& enemy) {
    // A unit turned away here is not queued, so no removal takes off speed that it never gained.
    if (enemy.hasWindEffect()) return;
    enemy.addWindEffect();
    enemy.setSpeedModifier(speedModifier_);
    IntervaledTrigger::applyEffectToEnemy(enemy);
}

/// The speed is taken back even when the picture has gone already, as it has from a unit that died and rose again.
void WindSpeedModificationTrigger::removeEffectFromEnemy(Enemy& enemy) {
    if (enemy.hasWindEffect()) enemy.removeWindEffect();
    enemy.setSpeedModifier(-speedModifier_);
}

Ref<HPDrainingTrigger> HPDrainingTrigger::create(HPDrainingTriggerProtocol& delegate, int interval, float duration,
                                                 float drainedHP) {
    auto trigger = make<HPDrainingTrigger>();
    trigger->drainedHP_ = drainedHP;
    trigger->setStackingAllowed(false);
    trigger->initWithDelegate(delegate, interval, duration);
    return trigger;
}

void HPDrainingTrigger::applyEffect() {
    const Enemies units = unitsInRange();
    if (!units.empty()) applyEffectToEnemy(*units[randomBelow(static_cast<int>(units.size()))]);
}

void HPDrainingTrigger::addDrainingSprite(Enemy& victim) {
    if (Enemy* drainer = getDelegate<Enemy>()) HPDrainEffect::addDrops(victim, *drainer);
}

// Nothing is given back when the duration is over, as removeEffectFromEnemy is not overridden. The
// delegate is told the full drainedHP_, whatever the victim had left.
void HPDrainingTrigger::applyEffectToEnemy(Enemy& enemy) {
    addDrainingSprite(enemy);
    enemy.modifyHPModifiedBy(-drainedHP_, this);
    IntervaledTrigger::applyEffectToEnemy(enemy);
    if (auto* delegate = getDelegate<HPDrainingTriggerProtocol>()) delegate->appliedEffectToEnemy(enemy, drainedHP_);
}

}  // namespace ombrelast

#pragma once

// Abilities that an enemy uses on its neighbours from time to time.

#include "Classes/Model/Enemies/EnemyProtocols.h"
#include "Classes/Model/Triggers/Trigger.h"

namespace ombrelast {

/// Prompts its owner at every interval in which units are in range. An effect that the owner then applies lasts for
/// the duration, or until the trigger ends.
class IntervaledTrigger : public Trigger {
public:
    /// Acts on the units in range.
    virtual void applyEffect();
    void destroyTrigger() override;

protected:
    /// Both times are seconds.
    void initWithDelegate(IntervaledTriggerDelegateProtocol& delegate, int interval, float duration);
    /// An override calls the base to have `removeEffectFromEnemy` follow.
    virtual void applyEffectToEnemy(Enemy& enemy);
    virtual void removeEffectFromEnemy(Enemy& /*enemy*/) {}

private:
    void checkEnemiesInRange();
    void endOldestEffect();

    float duration_ = 0;
    Enemies affected_;  // in the order in which their effects run out
};

/// The berserker's drum: adds to the armour factor, and shows a shield.
class IntervaledArmourModificationTrigger : public IntervaledTrigger {
public:
    static Ref<IntervaledArmourModificationTrigger> create(IntervaledTriggerDelegateProtocol& delegate, int interval,
                                                           float duration, float armourModifier);

protected:
    void applyEffectToEnemy(Enemy& enemy) override;
    void removeEffectFromEnemy(Enemy& enemy) override;

private:
    float armourModifier_ = 0;
};

/// The windship's gust: adds to the speed factor. A unit has one gust at a time.
class WindSpeedModificationTrigger : public IntervaledTrigger {
public:
    static Ref<WindSpeedModificationTrigger> create(IntervaledTriggerDelegateProtocol& delegate, int interval,
                                                    float duration, float speedModifier, float distanceDelta);

    using IntervaledTrigger::applyEffect;
    /// Spares the units that trail more than the distance delta behind the windship, which has `ownDistance` to go.
    void applyEffect(float ownDistance);

protected:
    void applyEffectToEnemy(Enemy& enemy) override;
    void removeEffectFromEnemy(Enemy& enemy) override;

private:
    float speedModifier_ = 0;
    float distanceDelta_ = 0;
};

/// The witch doctor's thirst: takes hit points from one unit in range, picked at random.
class HPDrainingTrigger : public IntervaledTrigger, public EnemyDamagerProtocol {
public:
    static Ref<HPDrainingTrigger> create(HPDrainingTriggerProtocol& delegate, int interval, float duration,
                                         float drainedHP);

    void applyEffect() override;
    bool applyHexWhenAttacking() const override { return false; }

protected:
    void applyEffectToEnemy(Enemy& enemy) override;

private:
    void addDrainingSprite(Enemy& victim);

    float drainedHP_ = 0;
};

}  // namespace ombrelast

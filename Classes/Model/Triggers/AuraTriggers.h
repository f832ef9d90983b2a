#pragma once

// Triggers whose effect lasts while a unit stays inside.

#include "Classes/Model/Enemies/EnemyProtocols.h"
#include "Classes/Model/Triggers/Trigger.h"

namespace ombrelast {

/// Changes the speed of the units inside. Where two overlap only the stronger brake holds a unit, unless stacking is
/// switched on.
class SpeedModificationTrigger : public Trigger {
public:
    /// `speedModifier` is added to a unit's speed factor.
    static Ref<SpeedModificationTrigger> create(TriggerDelegateProtocol& delegate, float speedModifier,
                                                PathFinder* area = nullptr);

    float getSpeedModifier() const { return speedModifier_; }
    /// Adds `delta` to the change, for the units inside as well as for those still to come.
    void addToSpeedModifier(float delta);
    bool canRemoveEnemy(Enemy& enemy, Trigger& holder) override;

protected:
    void enemyEnter(Enemy& enemy) override;
    void enemyLeave(Enemy& enemy) override;
    EnemyTypeMask affectedTypes() override;

private:
    float speedModifier_ = 0;
};

/// Adds to the armour factors of the units inside. Magic armour shows as a shield and ends when the unit leaves;
/// plain armour stays.
class ArmourModificationTrigger : public Trigger {
public:
    static Ref<ArmourModificationTrigger> createWithArmour(RangedTriggerDelegateProtocol& delegate, float modifier);
    static Ref<ArmourModificationTrigger> createWithMagicArmour(RangedTriggerDelegateProtocol& delegate,
                                                                float modifier);

    float getArmourModifier() const { return armourModifier_; }
    float getMagicArmourModifier() const { return magicArmourModifier_; }
    bool canRemoveEnemy(Enemy& enemy, Trigger& holder) override;

protected:
    void enemyEnter(Enemy& enemy) override;
    void enemyLeave(Enemy& enemy) override;

private:
    static Ref<ArmourModificationTrigger> create(RangedTriggerDelegateProtocol& delegate, float armour,
                                                 float magicArmour);

    float armourModifier_ = 0;
    float magicArmourModifier_ = 0;
};

/// Steadily heals the units inside or, at a negative rate, hurts them.
class HPVariationTrigger : public Trigger, public EnemyDamagerProtocol {
public:
    /// With `sparks`, each unit that enters is struck by one.
    static Ref<HPVariationTrigger> create(RangedTriggerDelegateProtocol& delegate, float hpPerSecond, bool sparks);

    bool applyHexWhenAttacking() const override { return false; }

protected:
    void enemyEnter(Enemy& enemy) override;
    void tick(float dt, Enemy& enemy) override;
    void enemyLeave(Enemy& enemy) override;

private:
    float hpPerSecond_ = 0;
    bool sparks_ = false;
};

/// Cheers on the towers that a hired unit passes. All such triggers share one boost a minute.
class MoraleBoostTrigger : public Trigger {
public:
    static Ref<MoraleBoostTrigger> create(RangedTriggerDelegateProtocol& delegate);
    /// Makes the boost available at once.
    static void reset();

    void update(float dt) override;
};

}  // namespace ombrelast

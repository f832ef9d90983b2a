#pragma once

// Triggers that only tell their owner what is near.

#include "Classes/Model/Triggers/Trigger.h"

namespace ombrelast {

/// Reports each unit as it comes into range and as it leaves.
class EnemyInRangeTrigger : public Trigger {
public:
    static Ref<EnemyInRangeTrigger> create(EnemyInRangeTriggerDelegateProtocol& delegate);

    const Enemies& enemiesInRange() const { return getUnitsInTrigger(); }

protected:
    void enemyEnter(Enemy& enemy) override;
    void enemyLeave(Enemy& enemy) override;
};

/// Reports every unit in range, every frame.
class TwisterTrigger : public EnemyInRangeTrigger {
public:
    static Ref<TwisterTrigger> create(EnemyInRangeTriggerDelegateProtocol& delegate);

protected:
    void enemyEnter(Enemy&) override {}
    void tick(float dt, Enemy& enemy) override;
};

/// Picks the target of the mothership's rotating cannon.
class RotaCannonTrigger : public Trigger {
public:
    static Ref<RotaCannonTrigger> createWithDelegate(RotaCannonTriggerProtocol& delegate);

    /// The nearest surface unit in the firing arc that is not too close to shoot at, or null.
    Enemy* getTargetEnemy();

protected:
    Point rangeCentre() override;
};

}  // namespace ombrelast

#pragma once

// Blows that hit and move whatever is in range, once.

#include "Classes/Model/Enemies/EnemyProtocols.h"
#include "Classes/Model/Triggers/Trigger.h"

namespace ombrelast {

/// Damages units and pushes them outwards, the more the nearer they are to the centre. Ships stay in deep water.
class ShockwaveTrigger : public OneShotTrigger {
public:
    /// `damager` may be null; `force` is the push at the centre, in points at a device scale of 1.
    static Ref<ShockwaveTrigger> createWithDelegate(RangedTriggerDelegateProtocol& delegate,
                                                    EnemyDamagerProtocol* damager, float damage, float force);

protected:
    void initWithDelegate(RangedTriggerDelegateProtocol& delegate, EnemyDamagerProtocol* damager, float damage,
                          float force);
    void enemyEnter(Enemy& enemy) override;
    /// 1 at the centre, 0 at the distance of the range.
    float strengthAt(Point position);
    /// The unit vector along which the unit is to be pushed that far.
    virtual Point pushDirection(Enemy& enemy, float distance);

    Weak<EnemyDamagerProtocol> damager_;
    float damage_ = 0;
    float force_ = 0;
};

/// Damages ships and flings them back along their lane.
class ThrowBackTrigger : public OneShotTrigger {
public:
    /// Of the action that a unit runs while it is being thrown.
    static constexpr int kThrowTag = 105;

    /// The throw is drawn from `forceRange` ("80-120") and scaled to the device, as `jumpHeight` is; `forceOffset` is
    /// then added.
    static Ref<ThrowBackTrigger> create(RangedTriggerDelegateProtocol& delegate, EnemyDamagerProtocol* damager,
                                        float damage, std::string forceRange, float forceOffset, float jumpHeight);

    /// A spot in deep water near the point of the unit's lane that lies `distance` behind it: up to
    /// `scatter`, at a device scale of 1, off on each axis.
    static Point landingPoint(Enemy& enemy, float distance, float scatter);

protected:
    void enemyEnter(Enemy& enemy) override;

private:
    Weak<EnemyDamagerProtocol> damager_;
    float damage_ = 0;
    std::string forceRange_;
    float forceOffset_ = 0;
    float jumpHeight_ = 0;
};

/// The kraken's grab: drags units to the centre, and damages them there.
class AbsorbTrigger : public OneShotTrigger, public EnemyDamagerProtocol {
public:
    /// The drag takes half a second times `speedFactor`.
    static Ref<AbsorbTrigger> create(RangedTriggerDelegateProtocol& delegate, float damage, float speedFactor = 1);

    /// What a boss takes in place of the damage, in percent of its full health.
    void setDamageToBoss(float percent) { bossDamagePercent_ = percent; }
    bool applyHexWhenAttacking() const override { return false; }

protected:
    void enemyEnter(Enemy& enemy) override;

private:
    float damage_ = 0;
    float speedFactor_ = 1;
    float bossDamagePercent_ = 0;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"
#include "Classes/Model/Triggers/ImpactTriggers.h"

namespace ombrelast {

/// The shark that answers the harpooner's bait. It leaps at the spot of the tower's target, and sends two shock waves
/// through the ships around it: one as it surfaces, and one as it falls back.
class ChumBaitPower : public TowerPower {
public:
    ChumBaitPower() : TowerPower("ChumBaitPower", "grape_chum_buddy.mp3") {}

    void activate() override;
    /// A sprite frame's name.
    std::string randomBaitName() const;
    /// The shark's attack, which the tower schedules when it throws the bait.
    void fire(float dt);
    using TowerPower::fire;
    void didFire() override;

    float triggerRange(Trigger& trigger) override { return shockwaveOf(trigger).range; }
    Point triggerPosition(Trigger& trigger) override { return shockwaveOf(trigger).position; }
    EnemyTypeMask affectedEnemyTypesForTrigger(Trigger&) override { return EnemyTypeMask::surfaceOnly(); }

private:
    struct Shockwave {
        Point position;
        float range = 0;
        float damage = 0;
        float force = 0;
        Weak<Trigger> trigger;
    };

    Point offset(const std::string& name) const;
    /// `number` is "1" or "2", as in the keys of the property list.
    Shockwave planShockwave(const std::string& number, Point spot) const;
    const Shockwave& shockwaveOf(const Trigger& trigger) const { return first_.trigger == &trigger ? first_ : second_; }
    void release(Shockwave& shockwave);
    void addShark(Point spot);
    void addWaves();

    Shockwave first_;
    Shockwave second_;
    float rechargeTime_ = 0;
};

/// A shock wave that throws one ship back along its lane, and the others outwards.
class ChumBaitPowerShockwaveTrigger : public ShockwaveTrigger {
public:
    void initWithDelegate(RangedTriggerDelegateProtocol& delegate, EnemyDamagerProtocol* damager, float damage,
                          float force, Enemy* targetEnemy);

protected:
    Point pushDirection(Enemy& enemy, float distance) override;

private:
    Ref<Enemy> targetEnemy_;
};

}  // namespace ombrelast

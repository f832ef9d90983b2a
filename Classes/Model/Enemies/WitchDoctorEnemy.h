#pragma once

#include "Classes/Model/Enemies/SupportEnemies.h"
#include "Classes/Model/Enemies/WitchDoc.h"

namespace ombrelast {

/// The second boss. He rides a blown-up crocodile through the air and heals himself by draining the units near him.
/// When he is badly hurt the crocodile bursts, and he goes on by water. The unit's own picture is the crocodile.
class WitchDoctorEnemy : public RangedEnemy<HPDrainingTriggerProtocol>,
                         public EnemyDamagerProtocol,
                         public WitchDocDelegate {
public:
    WitchDoctorEnemy() : RangedEnemy("WitchDoctorEnemy") {}

    bool isSwimming() const { return swimming_; }
    /// In percent of his full health.
    float swimHPThreshold() const { return getPropertyDictionary()["SwimHPThreshold"].asFloat(); }
    /// Bursts the crocodile. Only the first call counts.
    void getSwimming();
    /// Nothing at full health.
    void drainAnimation();

    bool initEnemy() override;
    bool isBoss() const override { return true; }
    EnemyType getType() const override;
    Point targetPoint() const override;
    void modifyHPModifiedBy(float delta, EnemyDamagerProtocol* damager) override;
    void die() override;
    void cleanup() override;
    bool playDeathAnimation() override { return true; }
    void addHealthBar() override;
    void updateOrientation(SpriteOrientation facing) override;
    void forceUpdateOrientationAnimation() override;

    void activateEffect(Trigger&) override { drainAnimation(); }
    void appliedEffectToEnemy(Enemy&, float drainedHP) override { modifyHPModifiedBy(drainedHP, this); }
    bool applyHexWhenAttacking() const override { return false; }
    void witchDocWillPlayDrainEffect(WitchDoc&) override { stopFollowingPath(); }
    void witchDocDidPlayDrainEffect(WitchDoc&) override;

private:
    void placeSmokeAndShadow();
    /// Answers how long the burst takes.
    float addBurst();
    /// In the water: the crocodile has burst.
    void getSwimming1();
    /// Swimming on.
    void getSwimming2();
    /// The rider too has come down.
    void getSwimming3();
    void die1();

    bool swimming_ = false;
    bool bursting_ = false;
    Ref<HPDrainingTrigger> trigger_;
    Ref<WitchDoc> doc_;
    Ref<CrocSmoke> smoke_;
};

}  // namespace ombrelast

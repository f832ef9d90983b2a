#pragma once

#include "Classes/Model/Towers/SpecialPowers/TimedPower.h"

namespace ombrelast {

/// Strikes the leading enemy in the tower's range, unless that is one of the three bosses.
class SingleTargetPower : public TimedPower {
public:
    using TimedPower::TimedPower;

    void buy() override;
    void enemyInRange(Enemy&) override { tryFire(); }

protected:
    bool hasTargets() const override { return !sortedEnemiesInRange().empty(); }
    void act() override;
    /// Leads, sooner or later, to `strikeOrReplace`.
    virtual void windUp(Enemy& enemy) = 0;
    /// Leads to `didFire`.
    virtual void strike(Enemy& enemy) = 0;

    /// Takes the next enemy in range if this one is gone by now.
    void strikeOrReplace(Enemy& enemy);
    void strikeAfterAnimation(const std::string& animation, Enemy& enemy);
    /// For a strike that leaves the tower nothing to shoot at.
    void finishWith(const Enemy& enemy);
};

/// Sends a reaper, who sinks the enemy whatever its health.
class ReaperPower : public SingleTargetPower {
public:
    ReaperPower() : SingleTargetPower("ReaperPower", "voodoo_reaper.mp3") {}

protected:
    void windUp(Enemy& enemy) override;
    void strike(Enemy& enemy) override;
};

/// Has the level turn the enemy into an egg.
class PolymorphPower : public SingleTargetPower {
public:
    PolymorphPower() : SingleTargetPower("PolymorphPower", "voodoo_polymorph.mp3") {}

protected:
    void windUp(Enemy& enemy) override { strikeAfterAnimation("polymorph_shoot", enemy); }
    void strike(Enemy& enemy) override;
};

/// Marks the enemy for a shot that ignores armour, and may hit several times as hard.
class SniperShotPower : public SingleTargetPower {
public:
    SniperShotPower() : SingleTargetPower("SniperShotPower", "grape_sniper_shot.mp3") {}

    float getSpawnRate() const override;
    void activate() override;
    void sniperShotDidFinish();

protected:
    void windUp(Enemy& enemy) override;
    void strike(Enemy& enemy) override;

private:
    /// In percent. Upgrades after the activation leave it as it is.
    int successRate_ = 0;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Model/HeroPlane/Weapons/HeroPlaneWeapon.h"

namespace ombrelast {

/// A weapon that looks for an enemy ahead of the plane, and then launches a salvo of guided rockets. Each rocket picks
/// its own target, or flies at the last one's position.
class PlaneRocketWeaponBase : public HeroPlaneWeapon {
public:
    PlaneRocketWeaponBase(std::string name, float projectileDelay)
        : HeroPlaneWeapon(std::move(name)), projectileDelay_(projectileDelay) {}

    int projectileCount() const { return getAttributesDictionary()["ProjectileCount"].asInt(); }
    /// The first enemy within the plane's range and attack angle that is not too close; null for none.
    Enemy* getBestTargetEnemy() const;
    /// Whether the salvo under way has chosen an enemy, at whose place its later rockets may still fly.
    bool hasLastTargetPosition() const { return hasLastTargetPosition_; }
    Point getLastTargetPosition() const { return lastTargetPosition_; }

    void fire() override;
    void cancelFiring() override;

protected:
    /// `number` counts from 0 in each salvo; the enemy may be null.
    virtual void spawnProjectileWithNumber(int number, Enemy* enemy) = 0;
    virtual std::string fireSound() const = 0;

private:
    void fireUpdate();
    void fireRockets();
    void beforeFire();
    void executeFire();

    float projectileDelay_;
    int projectileNumber_ = 0;
    bool hasLastTargetPosition_ = false;
    Point lastTargetPosition_;
};

/// A barrage of small rockets, fanned out around the target.
class RocketFuryWeapon : public PlaneRocketWeaponBase {
public:
    RocketFuryWeapon() : PlaneRocketWeaponBase("RocketFuryWeapon", 0.03f) {}

protected:
    void spawnProjectileWithNumber(int number, Enemy* enemy) override;
    std::string fireSound() const override { return "hero_rocket_barrage.mp3"; }
};

/// Missiles that swing out to alternate sides, and meet on the target.
class SideWinderWeapon : public PlaneRocketWeaponBase {
public:
    SideWinderWeapon() : PlaneRocketWeaponBase("SideWinderWeapon", 0.04f) {}

protected:
    void spawnProjectileWithNumber(int number, Enemy* enemy) override;
    std::string fireSound() const override { return "hero_sidewinder_fire.mp3"; }
};

}  // namespace ombrelast

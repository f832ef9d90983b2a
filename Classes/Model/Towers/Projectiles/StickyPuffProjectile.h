#pragma once

#include "Classes/Model/Towers/Projectiles/Projectile.h"

namespace ombrelast {

/// A puffer fish, which bursts where it lands.
class StickyPuffProjectile : public Projectile {
public:
    /// The key is ignored: the picture is "ProjectileBasenameFish".
    bool initWithTargetPosition(Point target, Point launchPoint, float delay, const Value& attributes,
                                const ProjectileKey& key, EnemyDamagerProtocol* damager) override;
    float animationDuration() const override;

protected:
    void performShoot() override;
    Ref<Action> hitAction() override;

private:
    void projectileExplode();
};

/// A barrel that bursts above its target and rains puffer fish, some close together and the rest far and wide.
class StickyPuffBarrelProjectile : public Projectile {
public:
    float animationDuration() const override;
    /// One less than the fish in it.
    int fishAmount() const;
    int fishDispersion() const;
    static int fishDispersionLimited();

protected:
    void performShoot() override;
    Ref<Action> hitAction() override;

private:
    void projectileExplode();
    void releaseFish();
};

}  // namespace ombrelast

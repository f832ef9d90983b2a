#pragma once

#include "Classes/Model/Towers/Projectiles/Projectile.h"

namespace ombrelast {

/// A burning rock of the meteor shower. It flies like a cannon ball, but no tower upgrade helps it.
class MeteorProjectile : public Projectile {
public:
    /// The key is ignored.
    bool initWithTargetPosition(Point target, Point launchPoint, float delay, const Value& attributes,
                                const ProjectileKey& key, EnemyDamagerProtocol* damager) override;
    float animationDuration() const override;

protected:
    void performShoot() override;
    Ref<Action> hitAction() override;

private:
    void projectileExplode();
};

}  // namespace ombrelast

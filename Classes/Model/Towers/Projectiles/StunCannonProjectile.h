#pragma once

#include "Classes/Model/Towers/Projectiles/CannonProjectile.h"

namespace ombrelast {

/// The admiral's ball, which stuns the tower that it lands on and harms nobody.
class StunCannonProjectile : public CannonProjectile {
public:
    bool initWithTargetPosition(Point target, Point launchPoint, float delay, const Value& attributes,
                                const ProjectileKey& key);
    using CannonProjectile::initWithTargetPosition;

protected:
    Ref<Action> hitAction() override;
    void projectileExplode() override;
};

}  // namespace ombrelast

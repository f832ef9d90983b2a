#pragma once

#include "Classes/Model/Towers/Projectiles/CannonProjectile.h"

namespace ombrelast {

/// A ball of the mothership, from its rota cannon or a bombard salvo. The farther it goes, the higher and longer it
/// flies, and it is the only shot that harms the destructible things on the map.
class BombardProjectile : public CannonProjectile {
public:
    bool initWithTargetPosition(Point target, Point launchPoint, float delay, const Value& attributes,
                                const ProjectileKey& key, EnemyDamagerProtocol* damager, bool bombardPower);
    using CannonProjectile::initWithTargetPosition;

    bool isBombardPowerProjectile() const override { return bombardPower_; }
    bool getBombardPowerProjectile() const { return bombardPower_; }
    /// With the tech tree's dual shot, a ball of the rota cannon splits in two where it lands.
    void setRotaShot(bool rotaShot) { rotaShot_ = rotaShot; }
    bool isRotaShot() const { return rotaShot_; }

    void cleanup() override;

protected:
    Ref<Action> hitAction() override;
    void projectileExplode() override;
    Ref<CannonDetonation> createDetonation(bool hit) const override;

private:
    void fireDualShot();
    void damageDestructible();

    bool rotaShot_ = false;
    bool bombardPower_ = false;
};

/// One half of a dual shot: a short, low hop.
class DualPenetratorProjectile : public CannonProjectile {
public:
    float animationDuration() const override;

protected:
    Ref<Action> hitAction() override;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Model/Towers/Projectiles/CannonProjectile.h"

namespace ombrelast {

/// One of a row of grenades, which land and go off one after the other.
class GrenadeProjectile : public CannonProjectile {
public:
    bool initWithBasename(const std::string& basename, Point target, Point launchPoint, float delay,
                          const Value& attributes, EnemyDamagerProtocol* damager) override;
    using CannonProjectile::initWithBasename;

    /// Its place in the row, from 0.
    int getGrenadeExplosionDelay() const { return explosionDelay_; }
    void setGrenadeExplosionDelay(int place) { explosionDelay_ = place; }
    float velocity() const override { return setting("GrenadeVelocity"); }
    float blastRadius() const override;

protected:
    Ref<Action> hitAction() override;
    void projectileExplode() override;

private:
    float setting(std::string_view key) const;

    int explosionDelay_ = 0;
};

}  // namespace ombrelast

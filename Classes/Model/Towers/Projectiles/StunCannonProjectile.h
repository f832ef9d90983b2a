#pragma once

#include "Classes/Model/Towers/Projectiles/CannonProjectile.h"

namespace ombrelast {

/// The admiral's ball, which stuns the tower that it lands on and harms nobody.
class StunCannonProjectile : public CannonProjectile {
public:
    bool initWithTargetPosition(Point target, Point launchPoint, float delay, const Value& attributes,
                                const ProjectileKey& key);
    using CannonProjectile::initWithTargetPosition;

    /// While set, its smoke stays out of sight even once it is fired, as when it leaves from behind the admiral's
    /// hull. The caller hides what is already showing.
    bool getSmokeHidden() const { return smokeHidden_; }
    void setSmokeHidden(bool hidden) { smokeHidden_ = hidden; }

protected:
    Ref<Action> hitAction() override;
    void onShotPerformed() override;
    void projectileExplode() override;

private:
    bool smokeHidden_ = false;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Model/Towers/Projectiles/CannonProjectile.h"

namespace ombrelast {

/// A rocket that climbs out of its tower, steers after its target, and explodes like a cannon ball.
class MissileProjectile : public CannonProjectile {
public:
    bool initWithTargetEnemy(Enemy* enemy, Point launchPoint, float delay, const Value& attributes,
                             const ProjectileKey& key, EnemyDamagerProtocol* damager) override;
    bool initWithTargetPosition(Point target, Point launchPoint, float delay, const Value& attributes,
                                const ProjectileKey& key, EnemyDamagerProtocol* damager) override;

    /// Also makes the enemy its target.
    void calculateTargetPositionWithEnemy(Enemy* enemy) override;
    /// The direction of its climb.
    Point getPeakPointOffset() const { return peakPointOffset_; }
    void setPeakPointOffset(Point offset) { peakPointOffset_ = offset; }
    Point getUpVector() const { return peakPointOffset_.normalized(); }

    void update(float dt) override;

protected:
    void performShoot() override;

private:
    void narrowTail();
    /// True once it has reached its target, or has begun to draw away from it.
    bool homeIn(float dt);

    Point peakPointOffset_;
    float thrust_ = 0;  // points per second squared
    Point flightVelocity_;
    Point launchPosition_;
    bool launching_ = false;
    float lastDistanceSquared_ = 0;
    float homingDelay_ = 0;
};

}  // namespace ombrelast

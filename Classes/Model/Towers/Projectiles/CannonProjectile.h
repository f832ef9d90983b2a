#pragma once

#include "Classes/Model/Battle/EnemyRoster.h"
#include "Classes/Model/Towers/Projectiles/Projectile.h"

namespace ombrelast {

class CannonBallTail;
class CannonDetonation;
class CannonTowerSmoke;
class PedaloEnemy;

/// A cannon ball. It flies an arc in the same time whatever the distance, trailing smoke, and its blast hurts less
/// towards the edge. Its own target always takes the full damage, even when the ball is seen to miss.
class CannonProjectile : public Projectile {
public:
    bool initWithTargetEnemy(Enemy* enemy, Point launchPoint, float delay, const Value& attributes,
                             const ProjectileKey& key, EnemyDamagerProtocol* damager) override;
    bool initWithTargetPosition(Point target, Point launchPoint, float delay, const Value& attributes,
                                const ProjectileKey& key, EnemyDamagerProtocol* damager) override;

    float animationDuration() const override;
    float Damage() override;
    virtual float blastRadius() const;
    /// How far a pedalo can bounce it.
    float range() const;
    virtual bool isBombardPowerProjectile() const { return false; }
    Point getLaunchPoint() const { return launchPoint_; }

    /// Null once the ball has exploded.
    CannonBallTail* getTailEffect() const { return tail_; }
    void addCannonBallTail();
    /// Leaves the trail on the map, where it fades.
    void removeCannonBallTail();

    void cleanup() override;

protected:
    /// The height of its arc, at a device scale of 1.
    static constexpr float kArcHeight = 60;

    void performShoot() override;
    Ref<Action> hitAction() override;
    /// Bounces off a pedalo, or explodes.
    void onBeforeExplosion();
    virtual void projectileExplode();
    /// `hit`: on a ship or on land.
    virtual Ref<CannonDetonation> createDetonation(bool hit) const;
    void damageEnemies();
    void removeSmoke(bool letFinish);
    bool isOverLand() const;

private:
    void setUpBall(Point launchPoint);
    PedaloEnemy* checkIfPedaloTargeted() const;
    void onPedaloHit(PedaloEnemy& pedalo);
    /// False when the ball finds no other enemy to bounce onto.
    bool bounceOntoNeighbour(PedaloEnemy& pedalo);
    Enemies enemiesToDamage() const;

    Point launchPoint_;
    Weak<CannonTowerSmoke> smoke_;
    Ref<CannonBallTail> tail_;
};

}  // namespace ombrelast

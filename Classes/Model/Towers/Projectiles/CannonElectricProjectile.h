#pragma once

#include "Classes/Model/Towers/Projectiles/Projectile.h"

namespace ombrelast {

/// A bolt of lightning, stretched from its source to its target. It burns the target in small ticks, and leaps on to
/// the nearest enemy that the chain has not touched. The ticks are its own; the kill is left to the tower.
class CannonElectricProjectile : public Projectile, public EnemyDamagerProtocol {
public:
    bool initWithTargetEnemy(Enemy* enemy, Point launchPoint, float delay, const Value& attributes,
                             const ProjectileKey& key, EnemyDamagerProtocol* damager) override;

    float Damage() override;
    bool applyHexWhenAttacking() const override { return true; }

    CannonElectricProjectile* getParentProjectile() const { return parentProjectile_; }
    CannonElectricProjectile* getChildProjectile() const { return childProjectile_; }
    /// 0 for the tower's own bolt.
    int indexInChain() const { return parentProjectile_ ? parentProjectile_->indexInChain() + 1 : 0; }
    bool isEnemyAlreadyInChain(const Enemy& enemy) const;

    void update(float dt) override;

protected:
    Ref<Action> hitAction() override;

private:
    CannonElectricProjectile& getFirstProjectileInChain();
    /// This link's factor of the first bolt's damage.
    float chainDamagePercentage() const;
    /// The first bolt's damage times the bolt's factor.
    float damageForProjectile(const CannonElectricProjectile& bolt);
    void setupProjectileForEnemy(Enemy& enemy);
    void electricAnimation();
    void addChildProjectile();
    Enemy* getNextEnemyInChain() const;
    void burn(float dt);
    void damageEnemyPerFrameInterval();
    void finish();

    /// Kept even after it has ended, so that a long chain still knows its beginning.
    Ref<CannonElectricProjectile> parentProjectile_;
    Weak<CannonElectricProjectile> childProjectile_;
    Point sourcePoint_;
    bool harmless_ = false;
    float burnTime_ = 0;
    int ticksDone_ = 0;
    /// The ticks that have dealt damage; the first one flashes.
    int damageTicks_ = 0;
};

}  // namespace ombrelast

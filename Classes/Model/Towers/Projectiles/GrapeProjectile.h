#pragma once

#include "Classes/Model/Towers/Projectiles/Projectile.h"

namespace ombrelast {

/// A bullet or a dart, which flies straight to where its target was when it left.
class GrapeProjectile : public Projectile {
public:
    void calculateTargetPositionWithEnemy(Enemy* enemy) override;

protected:
    Ref<Action> hitAction() override;
};

/// A harpoon, which flies a high arc point first. It can strike critically and carry poison, and a miss does nothing.
class GrapeProjectileHarpoon : public Projectile {
public:
    float animationDuration() const override;
    void calculateTargetPositionWithEnemy(Enemy* enemy) override;
    void setPosition(Point position) override;
    void moveBy(Point delta) override;

protected:
    void performShoot() override;
    Ref<Action> hitAction() override;

private:
    void pointAlong(Point step);
    void projectileExplode();
    void hitAction1();
    void applyEffects();
};

// The two barrels of the harpoon gun.
class GrapeProjectileHarpoonA : public GrapeProjectileHarpoon {};
class GrapeProjectileHarpoonB : public GrapeProjectileHarpoon {};

/// A plain shot for the lists of hired units to name.
class NPCProjectile : public Projectile {};

}  // namespace ombrelast

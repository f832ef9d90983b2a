#pragma once

#include "Classes/Model/Towers/Projectiles/Projectile.h"

namespace ombrelast {

/// A lobbed flask, which leaves a pool a little ahead of its target.
class ChemProjectile : public Projectile {
public:
    float accuracy() const override;
    float animationDuration() const override;
    void calculateTargetPositionWithEnemy(Enemy* enemy) override;

protected:
    void performShoot() override;
    Ref<Action> hitAction() override;
    virtual void createGoo();
    /// Spins during the move, then leaves the pool in its place.
    Ref<Action> flight(Action* move);
    void addPool();
};

}  // namespace ombrelast

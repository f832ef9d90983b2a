#pragma once

#include "Classes/Model/Towers/Projectiles/Projectile.h"

namespace ombrelast {

/// A bolt of magic that follows its target and never misses. Only magic armour softens it.
class VoodooProjectile : public Projectile {
public:
    /// The basename ends in "magic" and the tower's level in two digits.
    bool initWithBasename(const std::string& basename, Enemy* enemy, Point launchPoint, float delay,
                          const Value& attributes, EnemyDamagerProtocol* damager) override;
    using Projectile::initWithBasename;

    void calculateTargetPositionWithEnemy(Enemy* enemy) override;
    float Damage() override;
    void damageEnemy() override;
    void update(float dt) override;

protected:
    void onShotPerformed() override;

private:
    void addSparkles(const std::string& basename);
    void faceTarget();
    void playHitAnimation();

    int level_ = 0;
};

}  // namespace ombrelast

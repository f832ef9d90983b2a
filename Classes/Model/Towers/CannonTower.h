#pragma once

#include "Classes/Model/Battle/EnemyRoster.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {

/// Fires cannon balls that blast whatever is near; specialised, volleys of missiles or bolts of lightning.
class CannonTower : public Tower {
public:
    static constexpr const char* kClassName = "CannonTower";

    /// After the tech tree's discount.
    static int cost(const std::string& className);

    CannonTower() : Tower(kClassName) {}

    std::string towerBuiltSound() const override;
    std::string fireSound() const override;
    void innerUpgradeToLevel(int level, bool withSound = true) override;
    Projectiles buildProjectilesTargetingEnemy(Enemy* enemy) override;

protected:
    float rangeFactor() const override;
    int discounted(int price) const override;
    void builtProjectile(Projectile& projectile, const Value& entry) override;

private:
    /// Spreads a volley over the enemies in range. Null leaves the missile with the tower's own target.
    Enemy* nextMissileTarget();

    // Both are filled only while a volley of missiles is built.
    Enemies missileCandidates_;
    Enemies targetedEnemies_;
};

}  // namespace ombrelast

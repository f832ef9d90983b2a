#pragma once

#include "Classes/Application/Utilities/CCRange.h"
#include "Classes/Prelude.h"

namespace ombrelast {

class Enemy;
class Tower;

/// One volley of grape-shot or of the minigun. Nothing flies: it damages its target at once, and scatters flames and
/// splashes around it.
class GrapeTowerFire : public Node {
public:
    /// Above everything else in its parent.
    static constexpr int kZOrder = std::numeric_limits<int>::max();

    /// `damageRange` includes its end. The caller adds the volley to the map, which it leaves by itself.
    virtual bool initWithTower(Tower& tower, Enemy* enemy, CCRange damageRange);

    virtual CCRange getDamageRange() const { return damageRange_; }
    /// Rolls for a critical hit: 1, or 1.5 to 3.
    virtual float getCriticalDamageMultiplier() const;
    void damageEnemy(Enemy& enemy, float multiplier);
    /// The marks of a hit and of a miss, which live on without the volley.
    static void addFireAnim(Point point, float delay);
    static void addWaterAnim(Point point, float delay);

protected:
    /// False for a volley that resolves itself later, as a plane's does.
    virtual bool resolvesAtOnce() const { return true; }

    Weak<Enemy> targetEnemy_;
    Weak<Tower> firingTower_;

private:
    void calculateProjectilesWithTower(const Tower& tower, Enemy& enemy);

    CCRange damageRange_;
    float rolledDamage_ = 0;
};

/// The look of a sniper's shot: a volley without damage, and a flash on the target.
class SniperFire : public GrapeTowerFire {
public:
    bool initWithTower(Tower& tower, Enemy* enemy, CCRange damageRange) override;
};

}  // namespace ombrelast

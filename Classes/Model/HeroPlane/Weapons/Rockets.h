#pragma once

#include "Classes/Model/HeroPlane/Weapons/PlaneOrdnance.h"
#include "Classes/Model/HeroPlane/Weapons/RocketWeapons.h"

namespace ombrelast {

/// A rocket flies one curve, nose first, to where its target will be.
class PlaneRocket : public PlaneOrdnance {
protected:
    /// Without an enemy it flies at `aim`, and `miss` moves the end of the flight. The curve bows `bow` points to the
    /// left of the plane's course.
    void fly(const Enemy* enemy, Point aim, float speed, Point miss, float bow);
    virtual void projectileExplode() = 0;
};

/// One rocket of a barrage.
class RocketFuryProjectile : public PlaneRocket {
public:
    bool initWithWeapon(PlaneRocketWeaponBase& weapon, const Enemy* enemy, int number);

protected:
    void projectileExplode() override;
};

/// A missile with a flickering exhaust, which flies just under its plane.
class SideWinderProjectile : public PlaneRocket {
public:
    bool initWithWeapon(PlaneRocketWeaponBase& weapon, const Enemy* enemy, int number);

protected:
    int zOrderAt(Point position) const override;
    void projectileExplode() override;

private:
    void addExhaust();
};

}  // namespace ombrelast

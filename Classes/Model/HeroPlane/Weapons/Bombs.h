#pragma once

#include "Classes/Model/HeroPlane/Weapons/PlaneOrdnance.h"

namespace ombrelast {

/// A bomb leaves the plane along its course, and tips nose down as it falls.
class PlaneBomb : public PlaneOrdnance {
protected:
    bool release(HeroPlaneWeapon& weapon, const std::string& sheet, const std::string& frame, float tipSeconds,
                 float tipRate);
    /// Below the plane, `clearance` above where its target will be by then.
    Point landingPoint(float seconds, float clearance) const;
    void fallTo(Point point, float seconds, float rate);
    virtual void explode() = 0;
};

class BigBerthaProjectile : public PlaneBomb {
public:
    bool initWithWeapon(HeroPlaneWeapon& weapon);

protected:
    void explode() override;
};

class CarpetBombProjectile : public PlaneBomb {
public:
    bool initWithWeapon(HeroPlaneWeapon& weapon);

protected:
    void explode() override;
};

/// Does no harm itself, but bursts into sticks of dynamite above the water.
class ClusterBombProjectile : public PlaneBomb {
public:
    bool initWithWeapon(HeroPlaneWeapon& weapon);

protected:
    void explode() override;

private:
    void createDynamite();
};

/// Tumbles to a random point below its cluster bomb.
class ClusterBombDynamite : public PlaneOrdnance {
public:
    bool initWithProjectile(const ClusterBombProjectile& bomb);
};

}  // namespace ombrelast

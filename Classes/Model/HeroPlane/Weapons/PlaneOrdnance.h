#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Model/Battle/EnemyRoster.h"
#include "Classes/Model/HeroPlane/Weapons/HeroPlaneWeapon.h"

namespace ombrelast {

class CannonBallTail;
class CannonDetonation;

/// What a plane's bombs and rockets have in common: each puts itself on the map, may draw a trail, and ends in a round
/// blast that weakens towards its edge and is credited to the plane.
class PlaneOrdnance : public RSAnimatedSprite {
public:
    HeroPlaneWeapon* getWeapon() const { return weapon_; }
    void setPosition(Point position) override;

protected:
    /// Shows that frame of the sheet, and joins the map. False when the picture or the plane is gone.
    bool launch(HeroPlaneWeapon& weapon, const std::string& sheet, const std::string& frame, Point position);
    virtual int zOrderAt(Point position) const;
    void addTail(Point pivot, float radius);
    /// Leaves the trail on the map, where it runs out.
    void releaseTail();
    /// As a cannon ball's: fire on a ship or on land, else a splash.
    void leaveDetonation(CannonDetonation& detonation) const;
    void leaveExplosion(const std::string& sheet, const std::string& frames, Point anchor = {0.5f, 0.5f}) const;
    /// Damages the enemies around it, and leaves the map.
    void detonate();

private:
    Enemies enemiesInBlast() const;

    Ref<HeroPlaneWeapon> weapon_;
    Ref<CannonBallTail> tail_;
};

}  // namespace ombrelast

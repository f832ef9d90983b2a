#pragma once

#include "Classes/Application/Utilities/CCRange.h"
#include "Classes/Model/HeroPlane/HeroPlaneAttachments.h"
#include "Classes/Model/Towers/GrapeTowerFire.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {

/// A tower that rides on a plane. It picks no targets, never upgrades and costs nothing; its numbers are one entry of
/// the "Towers" of the plane's level.
class HeroPlaneTower : public Tower, public HeroPlaneAttacherDelegate {
public:
    /// `towerNumber` counts from 1. False, reported, for an entry without all four range keys.
    virtual bool initWithHeroPlane(HeroPlane& plane, int towerNumber, const Value& entry);

    HeroPlane* getHeroPlane() const { return heroPlane_; }
    int getTowerNumber() const { return towerNumber_; }
    /// From the plane's position, when its heading angle is 0.
    Point getGunPosition() const { return gunPosition_; }
    void setGunPosition(Point offset) { gunPosition_ = offset; }
    /// On the map.
    Point firingPosition() const;

    /// How far ahead its bursts land.
    float range() const override { return range_; }
    float getMinRange() const { return minRange_; }
    float getMaxRange() const { return maxRange_; }
    float getBlastRadius() const { return blastRadius_; }
    CCRange getDamage() const { return damage_; }
    float getShotInterval() const { return shotInterval_; }

    void planeDirectionChanged(HeroPlaneDirection) override {}
    void update(float) override {}
    void animateIdle() override {}

protected:
    void setupAnimationsForCurrentLevel() override {}

private:
    Weak<HeroPlane> heroPlane_;
    int towerNumber_ = 0;
    Point gunPosition_;
    float range_ = 0;
    float minRange_ = 0;
    float maxRange_ = 0;
    float blastRadius_ = 0;
    CCRange damage_;
    float shotInterval_ = 0;
};

/// A plane's gun that fires bursts straight ahead, with a muzzle flash. The kinds differ only in that flash.
class HeroPlaneGun : public HeroPlaneTower {
public:
    struct Flash {
        const char* sheet;
        const char* frames;
        Point anchor;
        float rotationAngleOffset = 0;
    };

    explicit HeroPlaneGun(const Flash& look) : look_(look) {}
    bool initWithHeroPlane(HeroPlane& plane, int towerNumber, const Value& entry) override;

    /// Fires unless its last burst was too recent. The enemy plays no part in the aim, and may be null.
    void fireWithTargetEnemy(Enemy* enemy) override;
    Projectiles buildProjectilesTargetingEnemy(Enemy* enemy) override;
    void planeDirectionChanged(HeroPlaneDirection direction) override;
    RSAnimatedSprite* getFlash() const { return flash_; }

private:
    /// False when its sheet cannot be loaded.
    bool createFiringAnimation();
    void showFlash();
    void executeHideFlash() { flash_->setVisible(false); }
    /// Follows the plane's heading.
    void positionFlash();

    Flash look_;
    Ref<RSAnimatedSprite> flash_;
};

class HeroPlaneGun1 : public HeroPlaneGun {
public:
    HeroPlaneGun1() : HeroPlaneGun({"plane_type01_02_firing.plist", "1-4", {0.5f, 1}}) {}
};

class HeroPlaneGun2 : public HeroPlaneGun {
public:
    HeroPlaneGun2() : HeroPlaneGun({"plane_type03_04_firing.plist", "1-4", {0.5f, 0}}) {}
};

class HeroPlaneCannon3 : public HeroPlaneGun {
public:
    HeroPlaneCannon3() : HeroPlaneGun({"planes_type04_cannons.plist", "1-5", {0.5f, 0.86f}, 180}) {}
};

/// One burst. Nothing flies: it hurts every enemy around a point ahead of the gun at once, and splashes there.
class HeroPlaneGunTowerFire : public GrapeTowerFire {
public:
    void calculateProjectilesWithTower(const HeroPlaneTower& gun);
    float getCriticalDamageMultiplier() const override { return 1; }

protected:
    bool resolvesAtOnce() const override { return false; }

private:
    void damageEnemiesInRange(float radius, HeroPlane& plane);
};

}  // namespace ombrelast

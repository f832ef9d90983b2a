#pragma once

#include "Classes/Model/HeroPlane/Weapons/HeroPlaneWeapon.h"
#include "Classes/Model/Towers/Projectiles/OilDropProjectile.h"

namespace ombrelast {

class BambooMine;

/// A weapon that drops its load just after the plane has passed the point where its target is about to be. It holds
/// on over land and shallows, near the mothership, off the map and above fliers. This base has no load.
class BombWeapon : public HeroPlaneWeapon {
public:
    explicit BombWeapon(std::string name = "BombWeapon") : HeroPlaneWeapon(std::move(name)) {}

    void fire() override;
    void cancelFiring() override;
    /// A weapon that has not dropped looks afresh on the next run.
    void airstrikeDidComplete();

protected:
    /// How many seconds ahead of its target it aims.
    virtual float targetPositionFutureTime() const { return 1.2f; }
    virtual bool shouldDropDetonation() const;
    virtual void dropDetonation();
    virtual void dropProjectile() {}
    virtual void playProjectileDropSound() const {}

private:
    void tryDropDetonation();
    /// Where its target will be, or the plane itself while it has no valid target.
    Point planeTargetPoint() const;
    void trackDistance(float distance);

    bool droppedThisRun_ = false;
    bool lookingForMinimumDistance_ = false;
    int distanceIncreases_ = 0;
    float previousDistance_ = 0;
};

/// Lays floating mines, up to "MaxMines" at a time and never one upon another.
class BambooMineWeapon : public BombWeapon {
public:
    BambooMineWeapon() : BombWeapon("BambooMineWeapon") {}

    int maxMines() const { return getAttributesDictionary()["MaxMines"].asInt(); }
    float mineActivationRadius() const { return scaledAttribute("ActivationRadius"); }
    float mineDamageRadius() const { return scaledAttribute("DamageRadius"); }
    void bambooMineExploded(BambooMine& mine);
    void didRevive() override;

protected:
    bool hasRoomToFire() const override;
    bool shouldDropDetonation() const override;
    void dropProjectile() override;
    void playProjectileDropSound() const override;

private:
    std::vector<Weak<BambooMine>> mines_;
};

/// Drops one big bomb.
class BigBerthaWeapon : public BombWeapon {
public:
    BigBerthaWeapon() : BombWeapon("BigBerthaWeapon") {}

protected:
    void dropProjectile() override;
    void playProjectileDropSound() const override;
};

/// Drops a row of small bombs. It reports at the first and again after the last, from when it reloads.
class CarpetBombWeapon : public BombWeapon {
public:
    CarpetBombWeapon() : BombWeapon("CarpetBombWeapon") {}

protected:
    float targetPositionFutureTime() const override { return 3; }
    void dropProjectile() override;
    void playProjectileDropSound() const override;
};

/// Drops a bundle that bursts into sticks of dynamite.
class ClusterBombWeapon : public BombWeapon {
public:
    ClusterBombWeapon() : BombWeapon("ClusterBombWeapon") {}

protected:
    void dropProjectile() override;
    void playProjectileDropSound() const override;
};

/// Drops two drums, each of which leaves a slick.
class OilDropWeapon : public BombWeapon, public OilDropDelegate {
public:
    OilDropWeapon() : BombWeapon("OilDropWeapon") {}
    void oilDrumDeployed(OilDropProjectile& drum) override;

protected:
    void dropDetonation() override;
    void dropProjectile() override;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Model/Towers/SpecialPowers/TimedPower.h"

namespace ombrelast {

/// Rains meteors, one after another, on an arc through the leading enemy in the tower's range.
class MeteorShowerPower : public TimedPower {
public:
    MeteorShowerPower() : MeteorShowerPower("MeteorShowerPower") {}

    void buy() override;
    void enemyInRange(Enemy&) override { tryFire(); }
    int getNumProjectiles() const { return attributesForCurrentLevel()["NumOfProjectiles"].asInt(); }
    /// The impact points in launch order, around where the enemy will be. None unless the volley has 3 to 5 shots.
    std::vector<Point> calculateMeteorTargetAround(const Enemy& enemy, float leadSeconds) const;

protected:
    explicit MeteorShowerPower(std::string className)
        : TimedPower(std::move(className), "chemical_meteor_shower.mp3") {}

    bool hasTargets() const override { return !candidates().empty(); }
    void act() override;
    /// The volley, while the tower plays its shot.
    void fireWithEnemy(const Enemy& enemy);
    virtual void spawnMeteors(const Enemy& enemy);
    void launchVolley(const Enemy& enemy, std::string_view projectileClass);

private:
    Enemies candidates() const;
    float shootDelay() const { return rootDictionary()["ShootDelay"].asFloat(); }
    /// The arc's points that lie on water, from one end to the other.
    std::vector<Point> arcOverWater(Point centre, Point middle, float radius) const;
};

/// The drone's volley of cannon balls, which does not wait for the drone's own shot to end.
class DroneBarragePower : public MeteorShowerPower {
public:
    DroneBarragePower() : MeteorShowerPower("DroneBarragePower") {}

protected:
    void askTower() override;
    void spawnMeteors(const Enemy& enemy) override { launchVolley(enemy, "CannonProjectile"); }
};

}  // namespace ombrelast

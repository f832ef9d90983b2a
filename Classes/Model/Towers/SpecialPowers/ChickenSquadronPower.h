#pragma once

#include "Classes/Model/Towers/SpecialPowers/TimedPower.h"

namespace ombrelast {

class FlyingChicken;

/// Calls a V of chickens in from the edge of the screen, steers it across a ship in the tower's range, and has each lay
/// an explosive egg there. The tower is free again after the last egg, the power when the last chicken has gone.
class ChickenSquadronPower : public TimedPower {
public:
    /// Where a squadron enters to attack that point: on the far side, half a screen higher or lower. `fallback` is for
    /// a point outside the window.
    static Point startPointFor(Point target, Point fallback);

    ChickenSquadronPower() : TimedPower("ChickenSquadronPower", "voodoo_chicken_squadron.mp3") {}

    float getSpawnRate() const override { return rootDictionary()["cooldown"].asFloat(); }
    void buy() override;
    void activate() override;
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): an upgrade leaves the squadron's cooldown running
    void upgrade() override { TowerPower::upgrade(); }
    void tryFire() override;
    void didFire() override;

    void enemyInRange(Enemy&) override { tryFire(); }
    EnemyTypeMask affectedEnemyTypesForTrigger(Trigger&) override { return EnemyTypeMask::surfaceOnly(); }

    /// The leader first.
    const std::vector<Ref<FlyingChicken>>& getChickens() const { return chickens_; }
    void droppedEgg();
    /// The chicken has left the screen.
    void die(const FlyingChicken& chicken);

    void update(float dt) override;
    /// The chickens fly on by themselves.
    void cleanup() override;

protected:
    bool hasTargets() const override { return !sortedEnemiesInRange().empty(); }
    void act() override;

private:
    void setUpSquadron(Enemy& target);
    /// From the leader to the chicken of that number, counted from 1.
    Point formationOffset(int squadIndex) const;
    void steer();
    void keepFormation();
    void onEnemyDied(const Object* enemy);
    void disband();

    std::vector<Ref<FlyingChicken>> chickens_;
    Ref<FlyingChicken> leadChicken_;
    Ref<Enemy> target_;
    Point startPoint_;
    Point aimPoint_;
    Point direction_;
    int eggsToDrop_ = 0;
    int eggsDropped_ = 0;
    /// False while the tower waits for the squadron.
    bool finished_ = true;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Model/Battle/EnemyRoster.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

/// Raises undead dolphins and turtles on the lanes beside him, again and again.
class NecromancerEnemy : public Enemy {
public:
    NecromancerEnemy() : Enemy("NecromancerEnemy") {}

    float spawnDelay() const { return getPropertyDictionary()["SpawnDelay"].asFloat(); }
    int dolphinSpawnCount() const { return getPropertyDictionary()["DolphinSpawnCount"].asInt(); }
    int turtleSpawnCount() const { return getPropertyDictionary()["TurtleSpawnCount"].asInt(); }
    void spawnUnits();

    bool initEnemy() override;
    void beginTeleport() override;
    void endTeleport() override;
    float tentacleScale() const override { return 82; }
    Point tentaclePosOffset() const override;

private:
    void addSummoning();
    /// Launches the unit on the first nearby lane after `laneIndex`, clear of those `placed`, which it joins. Answers
    /// the lane to go on from.
    int setupEnemyNearby(Enemy& unit, int laneIndex, Enemies& placed);

    Ref<Node> actionRunner_;  // apart from the unit's own actions, so that it can be paused alone
};

}  // namespace ombrelast

#pragma once

#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

/// A creature that the necromancer raises. It comes up out of the water before it swims.
class UndeadEnemy : public Enemy {
public:
    bool initEnemy() override;
    std::string actionFormatString() const override { return spawning_ ? "spawn_%s" : "idle_%s"; }

protected:
    using Enemy::Enemy;

private:
    void finishedSpawnAnimation();

    bool spawning_ = false;
};

class UndeadDolphinEnemy : public UndeadEnemy {
public:
    UndeadDolphinEnemy() : UndeadEnemy("UndeadDolphinEnemy") {}

    float tentacleScale() const override { return 80; }
};

class UndeadTurtleEnemy : public UndeadEnemy {
public:
    UndeadTurtleEnemy() : UndeadEnemy("UndeadTurtleEnemy") {}
};

}  // namespace ombrelast

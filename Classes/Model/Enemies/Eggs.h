#pragma once

#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

/// What a polymorphed unit becomes. It takes over the unit's place, path and worth; the rest is its own.
class WaterEgg : public Enemy {
public:
    WaterEgg() : Enemy("WaterEgg") {}

    /// In place of `initEnemy`.
    virtual bool initEnemyWithPolymorphedEnemy(Enemy& enemy);
    int value() const override { return value_; }

protected:
    explicit WaterEgg(std::string className) : Enemy(std::move(className)) {}

private:
    int value_ = 0;
};

class FlyingEgg : public WaterEgg {
public:
    FlyingEgg() : WaterEgg("FlyingEgg") {}
};

}  // namespace ombrelast

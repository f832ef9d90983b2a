#pragma once

#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

/// A ship that has to be sunk twice. Its second life has its own looks, hit points and speed.
class ResurrectionEnemy : public Enemy {
public:
    ResurrectionEnemy() : Enemy("ResurrectionEnemy") {}

    bool initEnemy() override;
    float getMaxHP() const override;
    float speed() const override;
    void die() override;
    void switchToStageTwo();

private:
    enum class Stage { FirstLife = 0, SecondLife = 1 };

    Stage stage_ = Stage::FirstLife;
};

}  // namespace ombrelast

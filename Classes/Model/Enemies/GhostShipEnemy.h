#pragma once

#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

/// A ship that sails unseen at first, and then takes shape.
class GhostShipEnemy : public Enemy {
public:
    GhostShipEnemy() : Enemy("GhostShipEnemy") {}

    bool initEnemy() override;
    float tentacleScale() const override { return 160; }
    /// Seconds for which it stays hidden.
    float bornTime() const { return getPropertyDictionary()["BornTime"].asFloat(); }

private:
    void born();
    void born1();
};

}  // namespace ombrelast

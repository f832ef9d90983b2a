#pragma once

#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

/// A quick scout that nothing can touch in its first moments.
class VespaEnemy : public Enemy {
public:
    VespaEnemy() : Enemy("VespaEnemy") {}

    bool initEnemy() override;
    void modifyHPModifiedBy(float delta, EnemyDamagerProtocol* damager) override;
    Point tentaclePosOffset() const override;

private:
    void removeDamageResistance() { resistantToDamage_ = false; }

    bool resistantToDamage_ = false;
};

}  // namespace ombrelast

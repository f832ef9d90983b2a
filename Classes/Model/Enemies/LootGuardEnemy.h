#pragma once

#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

class LootShip;

/// An escort of the loot ship. It holds the ship back whenever the two get too close, and never attacks.
class LootGuardEnemy : public Enemy {
public:
    LootGuardEnemy() : Enemy("LootGuardEnemy") {}

    bool initEnemy() override;
    void update(float dt) override;
    void cleanup() override;
    void linearPathEndedAtEndingPoint() override { leaveBattle(); }
    bool canAttackMotherShip() override { return false; }

private:
    void escort(LootShip& ship);
    bool isInPosition(int lead) const;
    void releaseShip();

    Weak<LootShip> heldShip_;
    /// Path points ahead of the ship, negative behind it; 0 until taken.
    int initialLead_ = 0;
};

}  // namespace ombrelast

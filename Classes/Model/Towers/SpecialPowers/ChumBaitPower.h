// INCOMPLETE
#pragma once

#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"

namespace ombrelast {

class ChumBaitPower : public TowerPower {
public:
    /// A sprite frame's name.
    std::string randomBaitName() const;
    /// The shark's attack, which the tower schedules when it throws the bait.
    void fire(float dt);
    using TowerPower::fire;
};

}  // namespace ombrelast

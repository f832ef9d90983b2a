#pragma once

#include "Classes/Model/Towers/SpecialPowers/TimedPower.h"

namespace ombrelast {

/// Sends the leading enemies in the tower's range back along their lanes. Bosses are too much for it.
class TeleportPower : public TimedPower {
public:
    TeleportPower() : TimedPower("TeleportPower", "voodoo_teleport.mp3") {}

    void buy() override;
    void enemyInRange(Enemy&) override { tryFire(); }

protected:
    bool hasTargets() const override { return !sortedEnemiesInRange().empty(); }
    void act() override;

private:
    void fireWithEnemies(Enemies enemies);
};

}  // namespace ombrelast

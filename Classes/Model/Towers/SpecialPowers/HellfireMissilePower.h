#pragma once

#include "Classes/Model/Towers/SpecialPowers/TimedPower.h"

namespace ombrelast {

class HellfireMissile;

/// Launches a homing missile at the enemy that is nearest to the mothership, anywhere on the map.
class HellfireMissilePower : public TimedPower {
public:
    HellfireMissilePower() : TimedPower("HellfireMissilePower", "cannon_hellfire.mp3") {}

    /// Takes a missile with it that has not left the tower yet.
    void cleanup() override;

protected:
    bool hasTargets() const override;
    void act() override;

private:
    /// The missile at the enemy, which shows itself after its delay. None when the tower names no missile class.
    void buildProjectiles(Enemy& enemy);

    Weak<HellfireMissile> latestMissile_;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Model/Towers/SpecialPowers/TimedPower.h"

namespace ombrelast {

/// Throws a balloon onto a nearby lane, enemies or not. It prefers a lane on which some are still to come.
class PufferBalloonPower : public TimedPower {
public:
    PufferBalloonPower() : TimedPower("PufferBalloonPower", "chemical_puffer_balloon.mp3") {}

    float pufferRange() const { return scaledSetting("BalloonRange"); }

protected:
    void act() override;
};

}  // namespace ombrelast

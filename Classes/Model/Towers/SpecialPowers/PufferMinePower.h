#pragma once

#include "Classes/Model/Towers/SpecialPowers/TimedPower.h"

namespace ombrelast {

class PufferMine;

/// Lays a mine on a lane in the tower's range at every tick, far from the others, until there are enough of them.
class PufferMinePower : public TimedPower {
public:
    PufferMinePower() : TimedPower("PufferMinePower", "chemical_mines.mp3") {}

    void tryFire() override;
    void pufferMineExploded(const PufferMine& mine);

    const std::vector<Ref<PufferMine>>& getMineArray() const { return mines_; }
    int getMaxMines() const { return attributesForCurrentLevel()["maxmines"].asInt(); }
    /// Also the radius of the blast.
    float getActivationRadius() const { return scaledSetting("activationradius"); }
    const std::string& getDamageRange() const { return attributesForCurrentLevel()["damage"].asString(); }

    /// Takes the mines with it.
    void cleanup() override;

protected:
    void act() override;

private:
    Point chooseSpot(const std::vector<Point>& spots) const;

    std::vector<Ref<PufferMine>> mines_;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Model/Towers/SpecialPowers/TimedPower.h"

namespace ombrelast {

/// Raises a tentacle under every ship in the tower's range. The tower goes on shooting while they hold, but the power
/// stays busy until the last of them has gone.
class TentacleGrabPower : public TimedPower {
public:
    TentacleGrabPower() : TimedPower("TentacleGrabPower", "chemical_tentacles.mp3") {}

    void buy() override;
    void didFire() override;
    void enemyInRange(Enemy& enemy) override;
    /// Without the fliers.
    Enemies enemiesInRange() const;
    void tentacleDidFinish();

protected:
    bool hasTargets() const override { return !enemiesInRange().empty(); }
    void askTower() override { requestTurn(false); }
    void act() override;

private:
    void grab(const Enemies& enemies);
    void withdraw();

    int numOfTentacles_ = 0;
    bool tentaclesFinished_ = false;
};

}  // namespace ombrelast

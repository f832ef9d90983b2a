#pragma once

#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"

namespace ombrelast {

/// A power that acts on a timer of its own and takes turns with its tower's shots: when it is ready and has a target it
/// waits for the tower, acts while the tower is busy, and hands the tower back.
///
/// An action restarts the wait but not the timer, so the tick after it comes too early. Unless an arriving enemy
/// prompts it, such a power acts at every second tick.
class TimedPower : public TowerPower {
public:
    using TowerPower::TowerPower;

    /// The timer's interval at the current level, in seconds.
    virtual float getSpawnRate() const;
    virtual void tryFire();

    void activate() override;
    void upgrade() override;
    void fire() final;
    /// Also hands the tower back.
    void didFire() override;

protected:
    virtual bool hasTargets() const { return true; }
    /// The action, which must lead to `didFire`.
    virtual void act() = 0;
    /// Waits for the tower.
    virtual void askTower() { requestTurn(true); }

    /// With `stamp`, the turn also counts as a shot of the tower.
    void requestTurn(bool stamp);
    bool isReady() const;
    bool isEngaged() const { return status() == PowerStatus::Firing || getWaitingToFire(); }
    void startTimer();
    void stopTimer();
};

}  // namespace ombrelast

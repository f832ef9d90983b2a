#pragma once

#include "Classes/Model/Battle/PathFinder.h"
#include "Classes/Model/Towers/SpecialPowers/FlyingBomb.h"
#include "Classes/Model/Towers/SpecialPowers/TimedPower.h"

namespace ombrelast {

/// Keeps up to three bombs circling the tower, a third of a lap apart. The tower is busy from the decision to launch
/// one until it has joined the loop.
class FlyingBombPower : public TimedPower, public FlyingBombDelegateProtocol {
public:
    FlyingBombPower() : TimedPower("FlyingBombPower", "cannon_flying_bomb.mp3") {}

    void activate() override;
    void tryFire() override;
    void didFire() override;
    /// Those on the loop.
    const std::vector<Ref<FlyingBomb>>& getBombs() const { return bombs_; }

    void flyingBombWillExplode(FlyingBomb& bomb) override;
    float activationRadius() const override { return scaledSetting("activationradius"); }
    float explosionRadius() const override { return scaledSetting("damageradius"); }
    const std::string& damage() const override { return attributesForCurrentLevel()["damage"].asString(); }

    /// Takes the bombs with it, except those that are diving.
    void cleanup() override;

protected:
    void act() override;

private:
    void retryFire();
    /// The wait that puts a new bomb into the gap on the loop.
    float secondsUntilGap() const;
    /// From the start of the tower's animation until the bomb leaves it.
    float releaseDelay() const;
    void spawnBomb();
    void launchBomb();
    void joinLoop();

    Ref<PathFinder> loopPath_ = PathFinder::createWithName("FlyingBombPath");
    std::vector<Ref<FlyingBomb>> bombs_;
    Ref<FlyingBomb> risingBomb_;
};

}  // namespace ombrelast

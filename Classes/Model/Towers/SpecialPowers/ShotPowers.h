#pragma once

#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"

namespace ombrelast {

// Powers that look for no target themselves, but add to what their tower does when it shoots.

/// Sends a pulse through the tower's whole range with every shot.
class LightningOverchargePower : public TowerPower {
public:
    LightningOverchargePower() : TowerPower("LightningOverchargePower", "cannon_overcharge.mp3") {}

    bool initWithParent(Tower& tower) override;
    void activate() override;
    void fire() override;

private:
    void pulse();
    void addHaloHalf(bool left);
};

/// Lets the tower's lightning leap farther and harder, by changing the tower's own attributes.
class ChainLightningPower : public TowerPower {
public:
    ChainLightningPower() : TowerPower("ChainLightningPower", "cannon_chainlightnign.mp3") {}

    void buy() override;
    void upgrade() override;

private:
    void copyChainToTower();
};

/// Times the rows of grenades that the gunner throws.
class GrenadesPower : public TowerPower {
public:
    GrenadesPower() : TowerPower("GrenadesPower", "grape_grenades.mp3") {}

    void activate() override;
    /// The gunner has thrown them.
    void fire() override;

private:
    float rechargeTime() const { return attributesForCurrentLevel()["spawnrate"].asFloat(); }
};

/// Its levels are the poison that the tower's harpoons carry once it is bought.
class PoisonSpearPower : public TowerPower {
public:
    PoisonSpearPower() : TowerPower("PoisonSpearPower", "grape_poison_spear.mp3") {}

    void activate() override {
        if (getBought()) TowerPower::activate();
    }
};

}  // namespace ombrelast

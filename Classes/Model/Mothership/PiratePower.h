#pragma once

#include "Classes/Model/GameTypes.h"
#include "Classes/Model/Mothership/ShipPower.h"

namespace ombrelast {

/// One of the mothership's two powers that cost nothing but a reload, which the HUD runs. Construct one with `make`,
/// then call `initWithParent`.
class PiratePower : public ShipPower {
public:
    /// False when the spot is refused.
    virtual bool fireWithTargetPosition(Point target);

    /// Seconds from one use to the next.
    float reloadTime() const { return attribute("RefreshRate").asFloat() * refreshModification_; }
    /// The factor by which a booster shortens the reload.
    float getRefreshModification() const { return refreshModification_; }
    void setRefreshModification(float factor) { refreshModification_ = factor; }
    /// Only stored; `reloadTime` is the one that counts.
    float getReloadTime() const { return storedReloadTime_; }
    void setReloadTime(float seconds) { storedReloadTime_ = seconds; }

private:
    float refreshModification_ = 1;
    float storedReloadTime_ = 0;
};

/// A salvo of cannon balls around the tapped point.
class BombardPower : public PiratePower {
public:
    std::string description() const override { return "BombardPower"; }
    bool fireWithTargetPosition(Point target) override;

    const Value& cannonballAttributesForCurrentLevel() const { return attribute("MainProjectile"); }
    float shockwaveDamage() const { return cannonballAttributesForCurrentLevel()["ShockWaveDamage"].asFloat(); }
    float shockwaveForce() const { return cannonballAttributesForCurrentLevel()["ShockWaveForce"].asFloat(); }
};

/// Fires the turtle drone to the tapped point, which must be in open water.
class DronePower : public PiratePower {
public:
    std::string description() const override { return "DronePower"; }
    bool fireWithTargetPosition(Point target) override;
};

}  // namespace ombrelast

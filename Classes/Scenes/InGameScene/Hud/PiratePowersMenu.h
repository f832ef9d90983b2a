#pragma once

#include "Classes/Extensions/Spriter/SpriterAnimMenu.h"
#include "Classes/Model/GameTypes.h"

namespace ombrelast {

class SpriterAnimManual;
class SpriterAnimMenuItemToggle;

/// The two buttons at the bottom left for the ship's own powers, the turtle cannon and the bombard. Each is locked at
/// first; switched on, it aims its power at the next tap on the map, and then shows a gauge while the power reloads.
class PiratePowersMenu : public SpriterAnimMenu {
public:
    static Ref<PiratePowersMenu> create();

    void unlockBombard() { unlock(bombard_); }
    void unlockTurtleCannon() { unlock(drone_); }
    void unlockAll();

    void reloadBombardPower() { reload(bombard_); }
    void reloadDroneButton() { reload(drone_); }
    void advanceBombardButtonReloadingByTime(float seconds) { advanceReload(bombard_, seconds); }
    void advanceDroneButtonReloadingByTime(float seconds) { advanceReload(drone_, seconds); }

    /// Show a reload's progress, 0 to 1, on the gauge; the reload action reports it each step.
    void updateTurtleProgressTick(float progress) { showProgress(drone_, progress); }
    void updateCannonProgressTick(float progress) { showProgress(bombard_, progress); }
    /// A reload has ended: the toggle flashes and may be switched on again.
    void respawnDrone() { respawn(drone_); }
    void respawnCannon() { respawn(bombard_); }

    void unselectAll();
    /// A tutorial keeps the turtle cannon from being switched on while it teaches the bombard.
    bool getTurtleEnabled() const { return turtleEnabled_; }
    void setTurtleEnabled(bool enabled) { turtleEnabled_ = enabled; }

    bool ccTouchBegan(Touch& touch) override;
    void onTouchUp(SpriterAnimMenuItem& item, Point point) override;
    void cleanup() override;

private:
    enum class Phase { Locked, Unlocking, Ready, Reloading };
    struct Power {
        PiratePowerType type;
        const char* toggleId;
        const char* gaugeName;
        int reloadTag;
        Phase phase = Phase::Locked;
        Ref<SpriterAnimManual> gauge = nullptr;
        float lastProgress = 0;  // of the running or last reload, 0 to 1
    };

    bool initMenu();
    SpriterAnimMenuItemToggle* toggleOf(const Power& power);
    void launchWave();
    void unlock(Power& power);
    void finishUnlocking(Power& power);
    void switchOff(const Power& power);
    void reload(Power& power);
    void advanceReload(const Power& power, float seconds);
    void showProgress(Power& power, float progress);
    void respawn(Power& power);

    Power drone_{PiratePowerType::Drone, "turtle_toggle", "turtle_progress", 10001};
    Power bombard_{PiratePowerType::Bombard, "cannon_toggle", "cannon_progress", 10002};
    bool turtleEnabled_ = true;
};

}  // namespace ombrelast

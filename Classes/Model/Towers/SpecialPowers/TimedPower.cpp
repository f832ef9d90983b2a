/*
 * Checks on each timer tick whether the power can act, and asks the tower for a turn. The tower
 * answers with `fire`, which runs `act`, and `didFire` ends the turn.
 */
#include "Classes/Model/Towers/SpecialPowers/TimedPower.h"

#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

constexpr const char* kTimer = "tryFire";
/// The timer and the game clock add up their frames separately, and may disagree by one.
constexpr float kClockSlackSeconds = 0.04f;

}  // namespace

float TimedPower::getSpawnRate() const {
    return static_cast<float>(attributesForCurrentLevel()["spawnrate"].asInt());
}

void TimedPower::activate() {
    if (!getBought()) return;
    TowerPower::activate();
    startTimer();
}

// The level rises first, so that the restarted timer takes the new interval.
void TimedPower::upgrade() {
    TowerPower::upgrade();
    if (getBought() && getActive()) startTimer();
}

void TimedPower::startTimer() {
    stopTimer();
    schedule(
        kTimer, [this](float) { tryFire(); }, getSpawnRate());
}

void TimedPower::stopTimer() {
    unschedule(kTimer);
}

// With an interval of 10 seconds, 9.97 elapsed is enough and 9.95 is not.
bool TimedPower::isReady() const {
    return getActive() && currentGameTime() - getLastShotTime() + kClockSlackSeconds >= getSpawnRate();
}

void TimedPower::tryFire() {
    if (!isEngaged() && isReady() && hasTargets()) askTower();
}

void TimedPower::requestTurn(bool stamp) {
    // Set before the tower is asked: if it fires at once, `fire` must find the flag to clear.
    setWaitingToFire(true);
    tower().powerShouldFire(*this, stamp);
}

void TimedPower::fire() {
    TowerPower::fire();
    setWaitingToFire(false);
    act();
}

void TimedPower::didFire() {
    TowerPower::didFire();
    tower().powerDidFire(*this);
}

}  // namespace ombrelast

/*
 * Launches bombs one at a time and times each so that it fills the gap on the loop. tryFire stops
 * the timer, and retryFire polls until there is room and the power is idle. act then waits for the
 * gap, and the launch runs through spawnBomb, launchBomb and joinLoop to didFire, which starts the
 * timer again. A bomb that dives frees its place and calls tryFire at once.
 */
#include "Classes/Model/Towers/SpecialPowers/FlyingBombPower.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

constexpr size_t kMaxBombs = 3;
constexpr float kRetrySeconds = 1;
constexpr int kRetryTag = 2;
/// How much more than a third of a lap two bombs may be apart and still count as neighbours.
constexpr float kSpacingSlackSeconds = 1;

constexpr float kHatchHeight = 16;
constexpr float kRiseHeight = 50;
constexpr float kRiseSeconds = 0.4f;
constexpr float kRiseEaseRate = 2;
constexpr float kApproachSeconds = 1.2f;
/// The approach bends towards the smoothed point this far before the loop's start.
constexpr int kApproachPoints = 4;
constexpr float kShadowScale = 0.5f;

}  // namespace

void FlyingBombPower::activate() {
    if (!getBought()) return;
    // The points are added to the path, so a repeated activation has to clear the old ones first.
    loopPath_->removeAllPoints();
    loopPath_->addPointsFromOffsets(
        Utils::arrayOfOffsetsByApplyingFactor(rootDictionary()["PointsOffsets"], typeDevice()), tower().getPosition());
    loopPath_->calculateCirclePath();
    TimedPower::activate();
}

void FlyingBombPower::tryFire() {
    if (!isReady()) return;
    stopTimer();
    retryFire();
}

void FlyingBombPower::retryFire() {
    // A call from outside replaces a pending retry, so there is one poll at a time.
    stopActionByTag(kRetryTag);
    if (bombs_.size() < kMaxBombs && status() == PowerStatus::Idle) return requestTurn(false);
    runAction(tagged(kRetryTag, sequence(delay(kRetrySeconds), call([this] { retryFire(); }))));
}

void FlyingBombPower::act() {
    if (bombs_.empty()) return spawnBomb();
    runAfter(secondsUntilGap(), [this] { spawnBomb(); });
}

// The new bomb should join as the leader reaches two thirds of a lap, 5.62 of 8.43 seconds. With
// lap times 1 and 3.81 the leader is 3.81, and on joining the three stand at 5.62, 2.81 and 0.
// With 1 and 6.62 the gap between them spans the loop's start, so the leader is the bomb at 1. A
// single bomb is both front and back, and leads.
float FlyingBombPower::secondsUntilGap() const {
    constexpr float kLap = FlyingBomb::lapDuration();
    const auto [behind, ahead] = std::minmax({bombs_.front()->currentLapTime(), bombs_.back()->currentLapTime()});
    const float leader = ahead - behind - kSpacingSlackSeconds > kLap / 3 ? behind : ahead;
    const float launchSeconds = releaseDelay() + kRiseSeconds + kApproachSeconds;
    // The whole laps keep the dividend positive.
    return std::fmod(2 * kLap / 3 - launchSeconds / typeDevice() + 4 * kLap - leader, kLap);
}

float FlyingBombPower::releaseDelay() const {
    return tower().animationDurationForName("bombShoot") / 2;
}

void FlyingBombPower::spawnBomb() {
    animateTower("bombShoot", [this] { tower().animateIdle(); });
    runAfter(releaseDelay(), [this] { launchBomb(); });
}

void FlyingBombPower::launchBomb() {
    const Point start = tower().getPosition() + Point(0, kHatchHeight * typeDevice());
    const Ref<FlyingBomb> bomb = make<FlyingBomb>();
    if (!bomb->initEnemy(start, *this)) return didFire();
    // Until it joins the loop the bomb stays out of bombs_, where its missing lap time would upset
    // the spacing, but cleanup can still find it here.
    risingBomb_ = bomb;
    bomb->setPath(loopPath_);
    bomb->setupShadowWithDistanceY(0, 0, kShadowScale);
    addToBattleAtZOrder(*bomb, tower().getZOrder() + 1);

    const Point rise(0, kRiseHeight * typeDevice());
    const int points = loopPath_->getSmoothPointCount();
    // The loop is closed, so on a short loop the bend point wraps round; an empty loop gives the origin.
    const int bend = points > 0 ? ((points - kApproachPoints) % points + points) % points : 0;
    // The approach ends on point 0 of the loop, where the path following takes over.
    const Bezier approach{start + rise, loopPath_->getSmoothPathPointAtIndex(bend),
                          loopPath_->getSmoothPathPointAtIndex(0)};
    const auto height = static_cast<float>(rootDictionary()["shadowDistanceY"].asInt());
    const auto flight = sequence(easeOut(moveBy(kRiseSeconds, rise), kRiseEaseRate),
                                 spawn(bomb->climb(kApproachSeconds, 0, height), bezierTo(kApproachSeconds, approach)));
    runAction(sequence(targeted(bomb, flight), call([this] { joinLoop(); })));
}

void FlyingBombPower::joinLoop() {
    bombs_.push_back(std::exchange(risingBomb_, nullptr));
    bombs_.back()->setVelocityToMaxSpeed();
    bombs_.back()->resumeFollowingPath();
    didFire();
}

void FlyingBombPower::didFire() {
    TimedPower::didFire();
    startTimer();
}

void FlyingBombPower::flyingBombWillExplode(FlyingBomb& bomb) {
    // The place must be free before tryFire, or retryFire would still count this bomb.
    std::erase(bombs_, &bomb);
    tryFire();
}

void FlyingBombPower::cleanup() {
    if (risingBomb_) bombs_.push_back(std::exchange(risingBomb_, nullptr));
    // The list is emptied before the walk, so nothing that a removal sets off can change the
    // vector being walked.
    for (const Ref<FlyingBomb>& bomb : std::exchange(bombs_, {})) bomb->removeFromParent();
    TimedPower::cleanup();
}

}  // namespace ombrelast

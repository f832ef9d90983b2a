/*
 * Runs one action over two turns of the tower. The first turn raises the tentacles and hands the
 * tower back, while the status stays `Firing` and so blocks a new request. When the last tentacle
 * reports, `withdraw` either finishes at once on an idle tower or waits for a second turn, which
 * `act` recognises by `tentaclesFinished_`.
 */
#include "Classes/Model/Towers/SpecialPowers/TentacleGrabPower.h"

#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/SpecialPowers/Tentacle.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

constexpr float kWithdrawDelay = 0.1f;

}  // namespace

void TentacleGrabPower::buy() {
    watchTowerRange();
    TimedPower::buy();
}

void TentacleGrabPower::enemyInRange(Enemy& enemy) {
    if (!enemy.isFlying()) tryFire();
}

Enemies TentacleGrabPower::enemiesInRange() const {
    return GameLogic::sharedLogic().enemiesInRangeOf(tower().getPosition(), tower().range(),
                                                     EnemyTypeMask::surfaceOnly());
}

void TentacleGrabPower::act() {
    const Enemies enemies = enemiesInRange();
    if (tentaclesFinished_ || enemies.empty()) return didFire();
    tower().setAnimationPrefix("power_");
    animateTower("power_activate", [this, enemies] { grab(enemies); });
}

void TentacleGrabPower::grab(const Enemies& enemies) {
    const Value& level = attributesForCurrentLevel();
    for (const Ref<Enemy>& enemy : enemies) {
        // The enemies were listed before the animation, and may have sunk or left since.
        if (enemy->isFlying() || !enemy->getParent() || !enemy->isValid() || enemy->isBoss()) continue;
        const Ref<Tentacle> tentacle = make<Tentacle>();
        if (!tentacle->initWithEnemy(*enemy, static_cast<float>(level["duration"].asInt()),
                                     level["repeateddamage"].asInt(), level["damageinterval"].asFloat(), *this))
            continue;
        // Counts a tentacle only once it is set up, so that each one counted has a report to make.
        // One too many would keep the power engaged for good.
        ++numOfTentacles_;
        enemy->getParent()->addChild(tentacle, enemy->getZOrder() + 1);
        GameLogic::sharedLogic().getTentacles().push_back(tentacle);
    }
    // Withdrawing after the tower is handed back would cut off the animation that another power then waits for.
    if (numOfTentacles_ == 0) return didFire();
    tower().powerDidFire(*this);
}

// With three tentacles the count goes 2, 1, 0, and the last report alone starts the withdrawal.
void TentacleGrabPower::tentacleDidFinish() {
    if (--numOfTentacles_ == 0) runAfter(kWithdrawDelay, [this] { withdraw(); });
}

void TentacleGrabPower::withdraw() {
    tentaclesFinished_ = true;
    if (tower().getStatus() == TowerStatus::Idle) return didFire();
    setWaitingToFire(true);
}

// The status turns idle at once, but the tower is handed back only after its closing animation.
void TentacleGrabPower::didFire() {
    TowerPower::didFire();  // NOLINT(bugprone-parent-virtual-call): it tells the tower itself, after the tentacles go
    tentaclesFinished_ = false;
    tower().setAnimationPrefix({});
    animateTower("power_deactivate", [this] { tower().powerDidFire(*this); });
}

}  // namespace ombrelast

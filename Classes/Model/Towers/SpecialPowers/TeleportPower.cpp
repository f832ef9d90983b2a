/*
 * Picks enemies from the range trigger when the tower gives the power its turn, and puts a
 * `Teleport` on each once the tower's animation has ended.
 */
#include "Classes/Model/Towers/SpecialPowers/TeleportPower.h"

#include "Classes/Application/Shared.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/SpecialPowers/Teleport.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

constexpr float kSoundDelay = 0.8f;

}  // namespace

// The trigger must exist for the power to find targets, since `sortedEnemiesInRange` is empty
// without one.
void TeleportPower::buy() {
    watchTowerRange();
    TimedPower::buy();
}

void TeleportPower::act() {
    const Enemies enemies = sortedEnemiesInRange();
    if (enemies.empty()) return didFire();
    playSoundAfter(kSoundDelay, "death_teleportation.mp3");
    animateTower("teleport_shoot", [this, enemies] { fireWithEnemies(enemies); });
}

void TeleportPower::fireWithEnemies(Enemies enemies) {
    const Value& level = attributesForCurrentLevel();
    // The list dates from before the animation, so it is checked again. Bosses go before the cut:
    // with a limit of 2, a boss followed by two ships leaves both ships.
    std::erase_if(enemies, [](const Ref<Enemy>& enemy) { return !enemy->isValid() || enemy->isBoss(); });
    enemies.resize(std::min(enemies.size(), static_cast<size_t>(std::max(level["enemies"].asInt(), 0))));

    for (const Ref<Enemy>& enemy : enemies) {
        const Ref<Teleport> swirl = make<Teleport>();
        if (!swirl->initWithEnemy(*enemy, Shared::intInRangeFromString(level["distancerange"].asString()))) continue;
        addToBattleAtZOrder(*swirl, enemy->getZOrder() + 2);
        if (tower().getChosenEnemy() == enemy) tower().setChosenEnemy(nullptr);
    }
    didFire();
}

}  // namespace ombrelast

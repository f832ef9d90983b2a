/*
 * Sends one missile per turn at the first of the sorted enemies, whatever the tower's range. The
 * tower's animation ends the turn through didFire, while the missile is built alongside it. Its
 * class, start and delay come from the tower's projectile entry, its damage, velocity and idle
 * path from the power's own settings.
 */
#include "Classes/Model/Towers/SpecialPowers/HellfireMissilePower.h"

#include "Classes/Application/Shared.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Projectiles/HellfireMissile.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

constexpr const char* kEntry = "MissilProjectile";
constexpr float kSoundDelay = 1.3f;

}  // namespace

bool HellfireMissilePower::hasTargets() const {
    return !GameLogic::sharedLogic().getEnemies().empty();
}

void HellfireMissilePower::act() {
    const Enemies enemies = GameLogic::sortedEnemiesWithArray(GameLogic::sharedLogic().getEnemies());
    // With no enemy there is no animation to end the turn, so it has to end here.
    if (enemies.empty()) return didFire();
    animateTower("missileShot", [this] { didFire(); });
    tower().setChosenEnemy(enemies.front());
    buildProjectiles(*enemies.front());
    playSoundAfter(kSoundDelay, "rocket_hell_launch.mp3");
}

void HellfireMissilePower::buildProjectiles(Enemy& enemy) {
    const Value& entry = tower().attributes()[kEntry];
    const Ref<HellfireMissile> missile = as<HellfireMissile>(Projectile::newProjectile(entry["Class"].asString()));
    if (!missile) return;
    missile->setTowerName(tower().getClassName());
    const Point start = tower().projectilePositionWithSpawnPoint(entry["SpawnPoint"].asPoint());
    if (!missile->initWithTargetEnemy(&enemy, start, entry["Delay"].asFloat(), tower().attributes(), kEntry, &tower()))
        return;

    // The damage is drawn once per missile from the power's current level, after the init that
    // receives the tower's attributes.
    missile->setDamage(
        static_cast<float>(Shared::intInRangeFromString(attributesForCurrentLevel()["damage"].asString())));
    missile->setMissileAttributes(rootDictionary()["iddlePath"]);
    missile->setVelocity(rootDictionary()["velocity"].asFloat());
    missile->setUpIdlePath();
    missile->setPeakPointOffset(entry["PeakPointOffset"].asPoint());
    latestMissile_ = missile;
}

void HellfireMissilePower::cleanup() {
    // A missile still waiting out its delay is invisible. One that can be seen flies on without
    // the power.
    if (latestMissile_ && !latestMissile_->isVisible()) latestMissile_->removeFromParent();
    TimedPower::cleanup();
}

}  // namespace ombrelast

/*
 * Drives the powers that strike one enemy. act() hands the leading enemy to windUp(), which leads
 * to strikeOrReplace() at once or after an animation, and that calls strike() on an enemy that is
 * still valid. The turn must end in didFire() on each way out; the sniper's comes from the
 * crosshair when it is cleaned up.
 */
#include "Classes/Model/Towers/SpecialPowers/SingleTargetPowers.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/GrapeTower.h"
#include "Classes/Model/Towers/SpecialPowers/Reaper.h"
#include "Classes/Model/Towers/SpecialPowers/SniperTarget.h"
#include "Classes/Model/Triggers/SensingTriggers.h"

namespace ombrelast {
namespace {

constexpr float kReaperSoundDelay = 0.3f;
constexpr float kSniperAimSeconds = 0.4f;

}  // namespace

void SingleTargetPower::buy() {
    watchTowerRange();
    // The trigger is fetched after watchTowerRange(), which sets it up.
    getEnemyInRangeTrigger()->setIgnoredClasses({"LittleFishyEnemy", "AdmiralEnemy", "WitchDoctorEnemy"});
    TimedPower::buy();
}

void SingleTargetPower::act() {
    const Enemies enemies = sortedEnemiesInRange();
    if (enemies.empty()) return didFire();
    windUp(*enemies.front());
}

void SingleTargetPower::strikeAfterAnimation(const std::string& animation, Enemy& enemy) {
    // The reference keeps the enemy in memory until the animation ends, so that its validity can
    // still be asked.
    animateTower(animation, [this, target = Ref<Enemy>(&enemy)] { strikeOrReplace(*target); });
}

void SingleTargetPower::strikeOrReplace(Enemy& enemy) {
    if (enemy.isValid()) return strike(enemy);
    for (const Ref<Enemy>& other : sortedEnemiesInRange()) {
        if (other->isValid()) return strike(*other);
    }
    // With nobody left to strike, the turn ends without effect.
    didFire();
}

void SingleTargetPower::finishWith(const Enemy& enemy) {
    // The tower forgets its target only if it is the enemy just struck; another choice stands.
    if (tower().getChosenEnemy() == &enemy) tower().setChosenEnemy(nullptr);
    didFire();
}

void ReaperPower::windUp(Enemy& enemy) {
    playSoundAfter(kReaperSoundDelay, "death_reaper.mp3");
    strikeAfterAnimation("reaper_shoot", enemy);
}

void ReaperPower::strike(Enemy& enemy) {
    const Ref<Reaper> reaper = make<Reaper>();
    if (reaper->initWithEnemy(enemy)) addToBattleAtZOrder(*reaper, enemy.getZOrder() + 2);
    // Runs even when the reaper could not be made, so that the turn still ends.
    finishWith(enemy);
}

void PolymorphPower::strike(Enemy& enemy) {
    // Listeners to the notification change the enemy; this power only names it.
    NotificationCenter::shared().postNotification(kEnemyPolymorphNotification, &enemy);
    finishWith(enemy);
}

float SniperShotPower::getSpawnRate() const {
    return static_cast<float>(attributesForCurrentLevel()["firerate"].asInt());
}

void SniperShotPower::activate() {
    SingleTargetPower::activate();
    successRate_ = attributesForCurrentLevel()["successrate"].asInt();
}

void SniperShotPower::windUp(Enemy& enemy) {
    SoundManager::playEffect("minigun_sniper_fire.mp3", SOUND_FX_GROUP::Weapons);
    strikeOrReplace(enemy);
}

void SniperShotPower::strike(Enemy& enemy) {
    const int damage = Shared::intInRangeFromString(tower().attributes()["Damage"].asString());
    const Ref<SniperTarget> crosshair = make<SniperTarget>();
    // Without a crosshair nothing would report the end of the shot, so the turn ends here.
    if (!crosshair->initWithEnemy(enemy, successRate_, damage, *this)) return didFire();
    enemy.addChild(crosshair);
    // The gunner fires 0.4 seconds into the aim, and holds fire if the enemy is gone by then.
    runAfter(kSniperAimSeconds, [this, target = Ref<Enemy>(&enemy)] {
        auto* gun = as<GrapeTower>(&tower());
        if (gun && target->isValid()) gun->sniperFireWithTargetEnemy(target);
    });
}

void SniperShotPower::sniperShotDidFinish() {
    // Its target may be in the middle of leaving the map, which is no moment for the tower to shoot.
    runAfter(0, [this] { didFire(); });
}

}  // namespace ombrelast

/*
 * Animates the mine and carries out its blast, while the power that laid it supplies the radius
 * and the damage. The trigger calls enemyInRange(), which starts explode(); that schedules the
 * damage partway through the animation and mineExploded() at its end. The link to the power is
 * weak, so the steps that need it check it first.
 */
#include "Classes/Model/Towers/SpecialPowers/PufferMine.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/SpecialPowers/PowerEffects.h"
#include "Classes/Model/Towers/SpecialPowers/PufferMinePower.h"
#include "Classes/Model/Triggers/SensingTriggers.h"

namespace ombrelast {
namespace {

constexpr float kSoundDelay = 0.4f;
/// How far into its animation the fish bursts.
constexpr float kBurstFraction = 0.6f;

}  // namespace

bool PufferMine::initWithDelegate(PufferMinePower& power) {
    if (!initWithPlist("tower_type02_lv05_mine.plist")) return false;
    power_ = &power;
    addAnimationWithName("spawn", "1-12");
    addAnimationWithName("idle", "13-22");
    addAnimationWithName("explode", "23-33");
    animateByName("spawn", 1, [this] { animateByName("idle"); });
    // The trigger is set up at once, without waiting for the spawn animation to end.
    EnemyInRangeTrigger::create(*this);
    return true;
}

float PufferMine::triggerRange(Trigger&) {
    return power_ ? power_->getActivationRadius() : 0;
}

void PufferMine::enemyInRange(Enemy& enemy) {
    if (!enemy.isFlying()) explode();
}

void PufferMine::explode() {
    if (std::exchange(exploded_, true)) return;
    runAction(sequence(delay(kSoundDelay), call([] {
                           SoundManager::playEffect("sticky_puff_mine_explode.mp3", SOUND_FX_GROUP::Weapons);
                       })));
    animateByName("explode", 1, [this] { mineExploded(); });
    // At 60 percent of the animation the mine is still in place, so getPosition() gives the centre
    // of the blast.
    scheduleOnce(&PufferMine::damageEnemies, kBurstFraction * animationDurationForName("explode"));
}

void PufferMine::damageEnemies() {
    if (!power_) return;
    // Read as every other damage text, so that a single number or a reversed range still hurts.
    const auto damage = [text = power_->getDamageRange()] {
        return static_cast<float>(Shared::intInRangeFromString(text));
    };
    blastEnemies(getPosition(), power_->getActivationRadius(), EnemyTypeMask::all(), damage, this);
}

void PufferMine::mineExploded() {
    removeFromParent();
    // The power drops its reference here, which may be the last one, so nothing of the mine is
    // used afterwards.
    if (power_) power_->pufferMineExploded(*this);
}

}  // namespace ombrelast

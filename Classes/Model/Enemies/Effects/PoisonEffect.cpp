/*
 * Runs two timers on one particle system: a repeating one that deals damage and a single one that
 * ends the poison and asks the unit to drop the emitter.
 */
#include "Classes/Model/Enemies/Effects/PoisonEffect.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

bool PoisonEffect::initWithEnemy(Enemy& enemy, const Value& attributes) {
    if (!initWithFile(Utils::configPath("Effects/tower_type01_lv05_poisoneffect_particles.plist"))) return false;
    setPositionType(PositionType::Relative);
    setScale(typeDevice());
    enemy_ = &enemy;
    damageRange_ = attributes["damage"].asString();
    interval_ = attributes["interval"].asFloat();
    duration_ = attributes["duration"].asFloat();
    schedule(&PoisonEffect::damageEnemy, interval_);
    endAfter(duration_);
    return true;
}

void PoisonEffect::endAfter(float seconds) {
    // The pending end is replaced, not extended: with 1 second left, endAfter(4) leaves 4 seconds,
    // not 5.
    unschedule(&PoisonEffect::removeEffect);
    scheduleOnce(&PoisonEffect::removeEffect, seconds);
}

void PoisonEffect::damageEnemy() {
    // The amount is drawn afresh from the range at each tick.
    if (enemy_) enemy_->modifyHPModifiedBy(-static_cast<float>(Shared::intInRangeFromString(damageRange_)), this);
}

void PoisonEffect::removeEffect() {
    unschedule(&PoisonEffect::damageEnemy);
    if (enemy_) enemy_->removeEmitter(this, true);
}

}  // namespace ombrelast

/*
 * Keeps the state that powers share: level, settings, status, time of the last action and the
 * trigger that senses enemies. Delayed steps run as actions on the power itself, but animations
 * run on the tower and need a check that the power is still there.
 */
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Tower.h"
#include "Classes/Model/Triggers/SensingTriggers.h"

namespace ombrelast {
namespace {

constexpr int kRechargeTag = 1;

}  // namespace

// The level starts at 1 even before purchase, so the settings can be read for display.
// `displayLevel` reports 0 until then.
bool TowerPower::initWithParent(Tower& tower) {
    parentTower_ = &tower;
    root_ = Shared::propertyDictionaryWithFileName("Plists/General_Plists/TowerPowers/" + className_);
    level_ = 1;
    firingType_ = PowerFiringType::Exclusive;
    status_ = PowerStatus::Idle;
    active_ = false;
    tower.addChild(this);
    return true;
}

void TowerPower::buy() {
    bought_ = true;
    if (!boughtSound_.empty()) SoundManager::playEffect(boughtSound_, SOUND_FX_GROUP::General);
}

void TowerPower::activate() {
    lastShotTime_ = currentGameTime();
    active_ = true;
}

void TowerPower::didFire() {
    lastShotTime_ = currentGameTime();
    status_ = PowerStatus::Idle;
}

const Value& TowerPower::attributesForCurrentLevel() const {
    // Levels count from 1 and the list from 0: level 2 reads entry 1. Level 0 reads entry 0 as
    // well.
    return root_["Levels"][static_cast<size_t>(std::max(level_ - 1, 0))];
}

float TowerPower::scaledSetting(std::string_view key) const {
    return root_[key].asFloat() * typeDevice();
}

void TowerPower::setParentTower(Tower* tower) {
    parentTower_ = tower;
}

// Destroys the trigger it replaces, but setting the same one again leaves it alive. Null just
// removes it.
void TowerPower::setEnemyInRangeTrigger(EnemyInRangeTrigger* trigger) {
    if (trigger_ && trigger_ != trigger) trigger_->destroyTrigger();
    trigger_ = trigger;
}

void TowerPower::watchTowerRange() {
    setEnemyInRangeTrigger(EnemyInRangeTrigger::create(*this));
}

// Enemies still entering are kept in a separate set, and are added so that one that has just
// arrived counts.
Enemies TowerPower::sortedEnemiesInRange() const {
    if (!trigger_) return {};
    Enemies enemies = trigger_->getUnitsInTrigger();
    const Enemies& entering = trigger_->getUnitsEnteringTrigger();
    enemies.insert(enemies.end(), entering.begin(), entering.end());
    return GameLogic::sortedEnemiesWithSet(enemies);
}

float TowerPower::triggerRange(Trigger&) {
    return parentTower_ ? parentTower_->range() : 0;
}

Point TowerPower::triggerPosition(Trigger&) {
    return parentTower_ ? parentTower_->getPosition() : Point();
}

// A new call replaces the running one. A recharge of 3 seconds, repeated after 2, ends 5 seconds
// after the first call.
void TowerPower::recharge(float seconds) {
    actionReady_ = false;
    stopActionByTag(kRechargeTag);
    runAction(tagged(kRechargeTag, sequence(delay(seconds), call([this] { actionReady_ = true; }))));
}

void TowerPower::runAfter(float seconds, std::function<void()> step) {
    runAction(sequence(delay(seconds), call(std::move(step))));
}

void TowerPower::playSoundAfter(float seconds, std::string sound) {
    runAfter(seconds, [sound = std::move(sound)] { SoundManager::playEffect(sound, SOUND_FX_GROUP::Weapons); });
}

// The animation belongs to the tower and may end after the power has left the stage. `done` is
// then dropped.
void TowerPower::animateTower(const std::string& animation, std::function<void()> done) {
    tower().animateByName(animation, 1, [self = Weak<TowerPower>(this), done = std::move(done)] {
        if (self && self->isRunning()) done();
    });
}

// The wait counts from the arrival on stage, and `activate` starts it afresh.
void TowerPower::onEnter() {
    Node::onEnter();
    lastShotTime_ = currentGameTime();
}

void TowerPower::cleanup() {
    setEnemyInRangeTrigger(nullptr);
    Node::cleanup();
}

}  // namespace ombrelast

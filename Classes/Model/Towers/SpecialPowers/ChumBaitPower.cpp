/*
 * Stages a shark attack at the spot where the tower last aimed, and repeats it after a recharge.
 * fire() plans two shockwaves from the level's attributes and stores them in members, shows the
 * shark, and queues an action that releases the waves one after the other and then adds the
 * splash. The trigger at the end gives the tower's chosen enemy a push of its own, back along its
 * path.
 */
#include "Classes/Model/Towers/SpecialPowers/ChumBaitPower.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/SpecialPowers/PowerEffects.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

constexpr float kFrameSeconds = 0.04f;
// Centred across and 40 percent up the picture, so that this point lands on the position given to
// the shark.
constexpr Point kSharkAnchor{0.5f, 0.4f};

/// Null when the sheet is missing.
Ref<RSAnimatedSprite> createEffect(const std::string& sheet, const std::string& animation, const std::string& frames) {
    Ref<RSAnimatedSprite> effect = RSAnimatedSprite::createWithPlist(sheet);
    if (!effect) return nullptr;
    // At 0.04 seconds a frame, the shark's 42 frames last 1.68 seconds and the 16 of the waves
    // 0.64.
    effect->addAnimationWithName(animation, kFrameSeconds, frames);
    // The animation is already set to play when the sprite is returned, but the caller has yet to
    // place it and add it to the battle.
    playAndRemove(*effect, animation);
    return effect;
}

}  // namespace

void ChumBaitPower::activate() {
    if (!getBought()) return;
    TowerPower::activate();
    rechargeTime_ = static_cast<float>(attributesForCurrentLevel()["rechargeTime"].asInt());
    // Starts with a full wait, so the first bait is not ready the moment the power is activated.
    recharge(rechargeTime_);
}

std::string ChumBaitPower::randomBaitName() const {
    const Value& baits = rootDictionary()["Baits"];
    // Picks an index from 0 to one less than the size, so the list must hold at least one name.
    return baits[static_cast<size_t>(randomBelow(static_cast<int>(baits.size())))].asString();
}

Point ChumBaitPower::offset(const std::string& name) const {
    return rootDictionary()["Offsets"][name].asPoint() * typeDevice();
}

ChumBaitPower::Shockwave ChumBaitPower::planShockwave(const std::string& number, Point spot) const {
    // The number completes the keys: "1" reads range1, damage1, force1 and Shockwave1Offset. A
    // range of 55 at a scale of 1.5 is 82.5, cut to 82. Damage is drawn once here for the whole
    // shockwave, not for each enemy.
    const Value& level = attributesForCurrentLevel();
    return {.position = spot + offset("Shockwave" + number + "Offset"),
            .range = std::trunc(static_cast<float>(level["range" + number].asInt()) * typeDevice()),
            .damage = static_cast<float>(Shared::intInRangeFromString(level["damage" + number].asString())),
            .force = level["force" + number].asFloat(),
            .trigger = nullptr};
}

void ChumBaitPower::fire(float) {
    // Taken once, so both shockwaves stay at this spot even if the enemy sails on.
    const Point spot = tower().getLastChosenEnemyPosition();
    // Planned before the shark is added, as addShark() takes its depth from first_. The queued
    // calls refer to these members, so the recharge has to outlast both delays, or the next bait
    // would overwrite a wave not yet released.
    first_ = planShockwave("1", spot);
    second_ = planShockwave("2", spot);

    addShark(spot);
    const Value& delays = rootDictionary()["Delays"];
    // The delays add up: 0.5 and 0.3 release the waves after 0.5 and 0.8 seconds. The splash
    // follows directly on the second.
    runAction(sequence(delay(delays["Shockwave1Delay"].asFloat()), call([this] { release(first_); }),
                       delay(delays["Shockwave2Delay"].asFloat()), call([this] { release(second_); }),
                       call([this] { addWaves(); })));
    // Before the tower is handed back, which may shoot at once and would throw another bait.
    recharge(rechargeTime_);
    didFire();
}

void ChumBaitPower::didFire() {
    TowerPower::didFire();
    tower().powerDidFire(*this);
}

void ChumBaitPower::release(Shockwave& shockwave) {
    const auto trigger = make<ChumBaitPowerShockwaveTrigger>();
    // Stored before the init passes this power on as delegate, so that the shockwave already knows
    // its trigger by then.
    shockwave.trigger = trigger;
    // The chosen enemy is read on release, not when the bait is thrown, so the two waves may
    // favour different enemies.
    trigger->initWithDelegate(*this, &tower(), shockwave.damage, shockwave.force, tower().getChosenEnemy());
}

void ChumBaitPower::addShark(Point spot) {
    const auto shark = createEffect("tower_type01_lv5_shark.plist", "catch_bait", "01-42");
    // A missing sheet also skips the sound, but the shockwaves go ahead regardless.
    if (!shark) return;
    shark->setAnchorPoint(kSharkAnchor);
    shark->setPosition(spot + offset("SharkOffset"));
    addToBattleAtZOrder(*shark, MapShared::calculateZOrderWithLayer(BattleLayer::kBlasts, first_.position.y));
    SoundManager::playEffect("harpoon_shark_chomp.mp3", SOUND_FX_GROUP::Weapons);
}

void ChumBaitPower::addWaves() {
    const auto waves = createEffect("tower_type01_lv5_sharkwaves.plist", "waves", "01-16");
    if (!waves) return;
    // Measured from the centre of the second shockwave, which has its own offset, and not from the
    // baited spot.
    waves->setPosition(second_.position + offset("WavesOffset"));
    addToBattleAtZOrder(*waves, MapShared::calculateZOrderWithLayer(BattleLayer::kPools, second_.position.y));
    SoundManager::playEffect("harpoon_shark_splash.mp3", SOUND_FX_GROUP::Weapons);
}

void ChumBaitPowerShockwaveTrigger::initWithDelegate(RangedTriggerDelegateProtocol& delegate,
                                                     EnemyDamagerProtocol* damager, float damage, float force,
                                                     Enemy* targetEnemy) {
    ShockwaveTrigger::initWithDelegate(delegate, damager, damage, force);
    setClassName("ChumBaitPowerShockwaveTrigger");
    targetEnemy_ = targetEnemy;
}

Point ChumBaitPowerShockwaveTrigger::pushDirection(Enemy& enemy, float distance) {
    const PathFinder* lane = enemy.getPath();
    // Other enemies, and a target without a path, are pushed by the ordinary shockwave rule.
    if (&enemy != targetEnemy_ || !lane) return ShockwaveTrigger::pushDirection(enemy, distance);
    // The index must be set before it is read on the next line.
    enemy.ensurePathIndexIsSet();
    const Point behind = lane->getSmoothPathPointAtIndex(pathIndexBehind(*lane, enemy.getPathIndex(), distance));
    // The distance only decides how far back along the path to look. What is returned is a pure
    // direction of length 1.
    return (behind - enemy.getPosition()).normalized();
}

}  // namespace ombrelast

/*
 * Ties three powers to their tower's shots. The overcharge starts a short damaging aura with each
 * shot, the chain power writes its level's values into the tower's attributes, and the grenades
 * keep a recharge time that restarts after each throw.
 */
#include "Classes/Model/Towers/SpecialPowers/ShotPowers.h"

#include "Classes/Application/Shared.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Tower.h"
#include "Classes/Model/Triggers/AuraTriggers.h"

namespace ombrelast {
namespace {

constexpr float kPulseSeconds = 1;
constexpr float kHaloFadeSeconds = 0.3f;
constexpr float kHaloStartScale = 0.3f;

}  // namespace

bool LightningOverchargePower::initWithParent(Tower& tower) {
    if (!TowerPower::initWithParent(tower)) return false;
    setFiringType(PowerFiringType::WithShot);
    return true;
}

void LightningOverchargePower::activate() {
    TowerPower::activate();
    setWaitingToFire(true);
}

void LightningOverchargePower::fire() {
    TowerPower::fire();
    // Waits as long as the tower's own projectile does, so that the pulse goes out with the shot.
    runAfter(tower().attributes()["Projectiles"]["MainProjectile"]["Delay"].asFloat(), [this] { pulse(); });
}

void LightningOverchargePower::pulse() {
    const int damagePerSecond = Shared::intInRangeFromString(attributesForCurrentLevel()["Damage"].asString());
    // The amount is negative so that health falls: a roll of 40 gives -40 per second, and the
    // trigger is removed after 1 second.
    const Ref<Trigger> trigger = HPVariationTrigger::create(*this, static_cast<float>(-damagePerSecond), true);
    runAfter(kPulseSeconds, [trigger] { trigger->removeFromParent(); });
    addHaloHalf(false);
    addHaloHalf(true);
    didFire();
}

void LightningOverchargePower::addHaloHalf(bool left) {
    const auto halo = RSAnimatedSprite::createWithPlist("tower_type00_lv05_overcharge_halo.plist");
    if (!halo) return;
    // The left half hangs by its right edge and the right half by its left, so both meet at the
    // tower's position.
    halo->setAnchorPoint({left ? 1 : 0, 0.5f});
    halo->setFlipX(left);
    halo->setPosition(tower().getPosition());
    halo->setScale(kHaloStartScale);
    halo->addAnimationWithName("idle", "4,6");
    halo->animateByName("idle");
    addToBattle(*halo, BattleLayer::kPools);
    // The fade starts at 0.7 seconds and lasts 0.3, ending together with the growth to full size.
    const auto fade = sequence(delay(kPulseSeconds - kHaloFadeSeconds), fadeTo(kHaloFadeSeconds, 0));
    halo->runAction(sequence(spawn(scaleTo(kPulseSeconds, 1), fade), removeSelf()));
}

void ChainLightningPower::buy() {
    TowerPower::buy();
    copyChainToTower();
}

void ChainLightningPower::upgrade() {
    // The level goes up first, so that the copy reads the new level's values.
    TowerPower::upgrade();
    copyChainToTower();
}

void ChainLightningPower::copyChainToTower() {
    Value attributes = tower().attributes();
    // Just these two keys change; the tower keeps its other attributes.
    for (const char* key : {"ChainLimit", "ChainDamagePercentage"})
        attributes.set(key, attributesForCurrentLevel()[key]);
    tower().setAttributesForCurrentLevelDictionary(std::move(attributes));
}

void GrenadesPower::activate() {
    if (!getBought()) return;
    TowerPower::activate();
    // The first row also waits a full recharge after activation.
    recharge(rechargeTime());
}

void GrenadesPower::fire() {
    recharge(rechargeTime());
    didFire();
    tower().setStatus(TowerStatus::Idle);
}

}  // namespace ombrelast

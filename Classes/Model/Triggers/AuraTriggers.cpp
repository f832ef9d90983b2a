/*
 * Applies the effects of an area to whatever is inside it. The speed and armour triggers add their
 * modifier when an enemy enters and add its negative when it leaves, except that plain armour is
 * kept; the health trigger works on each tick instead. Where two triggers of a kind compete for an
 * enemy, `canRemoveEnemy` tells whether the newcomer may take it from the holder. The morale
 * trigger deals with towers, so it replaces `update` and uses none of the enemy hooks.
 */
#include "Classes/Model/Triggers/AuraTriggers.h"

#include "Classes/Application/Utils.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Projectiles/Detonations.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

constexpr int kHealingParticlesTag = 134250805;
constexpr float kMoraleBoostLockSeconds = 60;

/// In game time.
float nextMoraleBoostTime = 0;

void showHealingParticles(Enemy& enemy) {
    // Called on each healing tick, so the tag keeps the effect from being added again and again.
    if (enemy.getChildByTag(kHealingParticlesTag)) return;
    const Ref<ParticleSystem> particles = ParticleSystem::create("healing_01.plist");
    if (!particles) return;
    particles->setPosition(enemy.getContentSize().center());
    particles->setScale(typeDevice());
    particles->setPositionType(ParticleSystem::PositionType::Relative);
    enemy.addChild(particles, 0, kHealingParticlesTag);
}

void endHealingParticles(Enemy& enemy) {
    auto* particles = as<ParticleSystem>(enemy.getChildByTag(kHealingParticlesTag));
    if (!particles) return;
    // Stopping only ends the emission. The particles already in the air live out their time, and
    // then the system removes itself.
    particles->setAutoRemoveOnFinish(true);
    particles->stopSystem();
}

}  // namespace

Ref<SpeedModificationTrigger> SpeedModificationTrigger::create(TriggerDelegateProtocol& delegate, float speedModifier,
                                                               PathFinder* area) {
    auto trigger = make<SpeedModificationTrigger>();
    trigger->speedModifier_ = speedModifier;
    trigger->setStackingAllowed(false);
    trigger->initKind("SpeedModificationTrigger", delegate, area);
    return trigger;
}

void SpeedModificationTrigger::addToSpeedModifier(float delta) {
    speedModifier_ += delta;
    // Units inside have already received the old modifier, so they get only the difference. From
    // -0.3, a delta of -0.1 makes the stored value -0.4; a unit inside has then received -0.3 and
    // -0.1, and the 0.4 added when it leaves cancels both.
    for (const Ref<Enemy>& enemy : affectedUnits()) enemy->setSpeedModifier(delta);
}

bool SpeedModificationTrigger::canRemoveEnemy(Enemy& /*enemy*/, Trigger& holder) {
    const auto* rival = as<SpeedModificationTrigger>(&holder);
    // The lower value is the stronger brake: -0.5 takes a unit from -0.3. On a tie the holder
    // keeps it, and a trigger of another kind never gives way here.
    return rival && speedModifier_ < rival->speedModifier_;
}

void SpeedModificationTrigger::enemyEnter(Enemy& enemy) {
    enemy.setSpeedModifier(speedModifier_);
    // The delegate may be gone by now. It hears of the unit after the new speed is set.
    if (auto* delegate = getDelegate()) delegate->enemyWasAffectedByTrigger(*this, enemy);
}

void SpeedModificationTrigger::enemyLeave(Enemy& enemy) {
    enemy.setSpeedModifier(-speedModifier_);
}

/// An owner that names no type slows them all.
EnemyTypeMask SpeedModificationTrigger::affectedTypes() {
    const EnemyTypeMask types = Trigger::affectedTypes();
    return types == EnemyTypeMask::none() ? EnemyTypeMask::all() : types;
}

Ref<ArmourModificationTrigger> ArmourModificationTrigger::create(RangedTriggerDelegateProtocol& delegate, float armour,
                                                                 float magicArmour) {
    auto trigger = make<ArmourModificationTrigger>();
    trigger->armourModifier_ = armour;
    trigger->magicArmourModifier_ = magicArmour;
    trigger->initKind("ArmourModificationTrigger", delegate);
    return trigger;
}

Ref<ArmourModificationTrigger> ArmourModificationTrigger::createWithArmour(RangedTriggerDelegateProtocol& delegate,
                                                                           float modifier) {
    return create(delegate, modifier, 0);
}

Ref<ArmourModificationTrigger> ArmourModificationTrigger::createWithMagicArmour(RangedTriggerDelegateProtocol& delegate,
                                                                                float modifier) {
    Ref<ArmourModificationTrigger> trigger = create(delegate, 0, modifier);
    trigger->setSupportsStackingTriggers(false);
    return trigger;
}

bool ArmourModificationTrigger::canRemoveEnemy(Enemy& /*enemy*/, Trigger& holder) {
    const auto* rival = as<ArmourModificationTrigger>(&holder);
    // Compares magic armour alone. Two plain triggers both have 0 here, so neither takes a unit
    // from the other.
    return rival && magicArmourModifier_ < rival->magicArmourModifier_;
}

void ArmourModificationTrigger::enemyEnter(Enemy& enemy) {
    enemy.setArmourModifier(armourModifier_);
    enemy.setMagicArmourModifier(magicArmourModifier_);
    // A unit that already has a shield does not get a second one.
    if (magicArmourModifier_ != 0 && !enemy.hasShield()) enemy.addShieldWithFilename("shield_target");
}

void ArmourModificationTrigger::enemyLeave(Enemy& enemy) {
    // A magic modifier of 0 marks the plain kind, whose armour the unit keeps after leaving.
    if (magicArmourModifier_ == 0) return;
    enemy.setArmourModifier(-armourModifier_);
    enemy.setMagicArmourModifier(-magicArmourModifier_);
    if (enemy.hasShield()) enemy.removeShield();
}

Ref<HPVariationTrigger> HPVariationTrigger::create(RangedTriggerDelegateProtocol& delegate, float hpPerSecond,
                                                   bool sparks) {
    auto trigger = make<HPVariationTrigger>();
    trigger->hpPerSecond_ = hpPerSecond;
    trigger->sparks_ = sparks;
    trigger->initKind("HPVariationTrigger", delegate);
    return trigger;
}

void HPVariationTrigger::enemyEnter(Enemy& enemy) {
    if (sparks_) make<CannonElectricDetonation>()->initWithHitEnemy(enemy);
}

void HPVariationTrigger::tick(float dt, Enemy& enemy) {
    // Only healing stops at full health and shows particles; a negative rate goes straight to the
    // change below.
    if (hpPerSecond_ > 0) {
        if (enemy.HP() >= enemy.getMaxHP()) return endHealingParticles(enemy);
        showHealingParticles(enemy);
    }
    // Scaled by the frame time, so the rate does not depend on the frame rate: 20 per second over
    // a frame of 0.05 s gives 1 point. The trigger passes itself as the source.
    enemy.modifyHPModifiedBy(hpPerSecond_ * dt, this);
}

void HPVariationTrigger::enemyLeave(Enemy& enemy) {
    endHealingParticles(enemy);
}

Ref<MoraleBoostTrigger> MoraleBoostTrigger::create(RangedTriggerDelegateProtocol& delegate) {
    auto trigger = make<MoraleBoostTrigger>();
    trigger->initKind("MoraleBoostTrigger", delegate);
    return trigger;
}

void MoraleBoostTrigger::reset() {
    // The time is shared by all these triggers and outlives them, so a value left over from an
    // earlier game clock could hold back the boost for long.
    nextMoraleBoostTime = 0;
}

void MoraleBoostTrigger::update(float /*dt*/) {
    const float now = currentGameTime();
    // Tested once, before the loop, so each tower inside the area at this moment gets the boost,
    // not just the first.
    if (now < nextMoraleBoostTime) return;
    for (const Ref<Tower>& tower : GameLogic::sharedLogic().getTowers()) {
        if (!areaContains(tower->getPosition())) continue;
        tower->setMoraleBoostActivated(true);
        // The lock starts only if a tower was reached. A boost at 100 blocks the next until 160,
        // though the cheering itself ends after 6 seconds.
        nextMoraleBoostTime = now + kMoraleBoostLockSeconds;
    }
}

}  // namespace ombrelast

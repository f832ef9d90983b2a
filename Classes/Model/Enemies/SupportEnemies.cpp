/*
 * Four units that act on others through a trigger, which each creates in initEnemy() with itself
 * as the owner. The mage and the tug leave the rest to their trigger, while the berserker and the
 * windship get their cue in activateEffect() and pass it on with applyEffect(). The
 * updateOrientation() overrides keep the added sprites in line with the facing.
 */
#include "Classes/Model/Enemies/SupportEnemies.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Enemies/Effects/EnemySprites.h"

namespace ombrelast {
namespace {

constexpr int kBlowerZOrder = 10;

/// The turning shield that hovers over a unit and tells what it gives.
Ref<RSAnimatedSprite> addShield(Enemy& unit, const std::string& sheet) {
    return addLoopingEffect(unit, miscSheet(sheet), "1-8", {0.5f, -0.08f}, {0.5f, 1}, unit.getZOrder());
}

void addAura(Enemy& unit) {
    addLoopingEffect(unit, miscSheet("aura"), "1-4", {0.5f, 0.5f}, {0.5f, 0.5f}, unit.getZOrder() + 1);
}

/// Undoes the unit's mirroring.
void keepReadable(Node* emblem, SpriteOrientation facing) {
    // Scales multiply from parent to child, so a unit mirrored with -1 and an emblem at -1 give 1,
    // and the emblem reads the right way round.
    if (emblem) emblem->setScaleX(facing == SpriteOrientation::Left ? -1 : 1);
}

}  // namespace

// Berserker

bool BerserkerEnemy::initEnemy() {
    if (!Enemy::initEnemy()) return false;
    const Value& properties = getPropertyDictionary();
    armourBoost_ = static_cast<float>(properties["ArmourModifier"].asInt());
    const auto duration = static_cast<float>(properties["ArmourModDuration"].asInt());
    trigger_ = IntervaledArmourModificationTrigger::create(*this, properties["ArmourModInterval"].asInt(), duration,
                                                           armourBoost_);
    // Berserkers are on their own list, whereas the mage and the windship leave their own class
    // out.
    trigger_->setValidClasses({"BerserkerEnemy", "HeadHunterEnemy", "SpeedBoatEnemy", "SkinBalloonEnemy"});
    emblem_ = addShield(*this, "berserker_shield");
    return true;
}

void BerserkerEnemy::bangDrum() {
    animateByName(animationNameForFacing("drum_%s"), 1, [this] { bangDrum1(); });
}

void BerserkerEnemy::bangDrum1() {
    // The drum animation was asked for once only, so the idle loop has to be started again by
    // hand.
    forceUpdateOrientationAnimation();
    trigger_->applyEffect();
}

void BerserkerEnemy::updateOrientation(SpriteOrientation facing) {
    Enemy::updateOrientation(facing);
    keepReadable(emblem_, facing);
}

// Dark mage

bool DarkMageEnemy::initEnemy() {
    if (!Enemy::initEnemy()) return false;
    magicArmourBoost_ = getPropertyDictionary()["MagicArmourModifier"].asFloat();
    // The trigger is not kept in a field, because nothing in this class calls on it after the
    // set-up.
    ArmourModificationTrigger::createWithMagicArmour(*this, magicArmourBoost_)->setIgnoredClasses({getClassName()});
    addAura(*this);
    emblem_ = addShield(*this, "shield");
    return true;
}

void DarkMageEnemy::updateOrientation(SpriteOrientation facing) {
    Enemy::updateOrientation(facing);
    keepReadable(emblem_, facing);
}

// Engineering ship

bool EngineeringShipEnemy::initEnemy() {
    if (!Enemy::initEnemy()) return false;
    HPVariationTrigger::create(*this, static_cast<float>(getPropertyDictionary()["HPVariationPerSecond"].asInt()),
                               false);
    prepareSmokeSprite();
    return true;
}

void EngineeringShipEnemy::prepareSmokeSprite() {
    if (isPiratePediaActive()) return;
    smokeSprite_ = RSAnimatedSprite::createRSAnimatedSpriteWithBasename("smoke");
    if (!smokeSprite_) return;
    smokeSprite_->setAnchorPoint({0.5f, 0});
    smokeSprite_->addAnimationWithName("smoke", "1-11");
    smokeSprite_->animateByName("smoke");
    addChild(smokeSprite_);
    updateOrientation(SpriteOrientation::Front);
}

void EngineeringShipEnemy::updateOrientation(SpriteOrientation facing) {
    if (facing == orientation_) return;
    Enemy::updateOrientation(facing);
    // Null in the encyclopedia, when the sheet did not load, and until prepareSmokeSprite() has
    // run. The ship turns all the same.
    if (!smokeSprite_) return;
    const Point funnel = getPropertyDictionary()["SmokePosition"][orientationAnimationSubstring()].asPoint();
    // The property holds fractions of the ship's size for each facing: (0.5, 1) is the middle of
    // the top edge.
    smokeSprite_->setPosition(getContentSize().at(funnel.x, funnel.y));
}

// Windship

bool WindshipEnemy::initEnemy() {
    if (!Enemy::initEnemy()) return false;
    blowerEffect_ = createEffectSprite(miscSheet("blower_effect"), {0.5f, 0.5f}, "right", "5-8");
    // The methods below use the sprite without a check, so a ship without it must not come into
    // play.
    if (!blowerEffect_) return false;
    blowerEffect_->addAnimationWithName("front", "1-4");
    blowerEffect_->addAnimationWithName("back", "1-4");
    addChild(blowerEffect_, kBlowerZOrder);
    disableBlowerEffect();
    updateBlowerEffectOrientation(orientation_);

    // The interval loses its fraction here, 7.5 becoming 7, while the duration keeps its own.
    trigger_ = WindSpeedModificationTrigger::create(*this, static_cast<int>(windInterval()), windDuration(),
                                                    windSpeedMofication(), windDistanceDelta());
    trigger_->setIgnoredClasses({getClassName()});
    return true;
}

void WindshipEnemy::activateEffect(Trigger&) {
    enableBlowerEffect();
    trigger_->applyEffect(pathDistanceToMothership());
    // The gust is shown for the same windDuration() that the trigger was created with, so the
    // picture and the effect go by one figure.
    scheduleOnce(&WindshipEnemy::disableBlowerEffect, windDuration());
}

void WindshipEnemy::updateOrientation(SpriteOrientation facing) {
    if (facing == orientation_) return;
    Enemy::updateOrientation(facing);
    updateBlowerEffectOrientation(facing);
}

// The animation name comes from the ship's own orientation and not from `facing`, so the base
// class has to take the turn before this is called.
void WindshipEnemy::updateBlowerEffectOrientation(SpriteOrientation facing) {
    const bool sideways = facing == SpriteOrientation::Left || facing == SpriteOrientation::Right;
    blowerEffect_->animateByName(orientationAnimationSubstring());
    // Both coordinates are multiplied by the width. For a ship 100 wide, sideways gives (110, 80),
    // just past the bow, and otherwise (50, 60). Left needs no place of its own, as the mirroring
    // of the ship carries the gust across.
    blowerEffect_->setPosition((sideways ? Point(1.1f, 0.8f) : Point(0.5f, 0.6f)) * getContentSize().width);
    // A negative order draws a child behind its parent, so the gust of a ship seen from the back
    // is partly hidden by the ship.
    blowerEffect_->setZOrder(sideways || facing == SpriteOrientation::Front ? kBlowerZOrder : -kBlowerZOrder);
}

}  // namespace ombrelast

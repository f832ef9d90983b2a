/*
 * Holds what units have in common: start-up from a property list chosen by class name, facing,
 * points on the sprite, and the upkeep that comes with moving. initEnemy loads the list and the
 * sheet, resets the state, sets numbers and animations and starts the updates, which follow the
 * path while followingPath_ is set. setPosition and moveBy renew the draw order, may turn the
 * unit, and report the move to the game logic. Turning changes orientation_, from which the
 * animation name, the mirroring and the target point are derived.
 */
#include "Classes/Model/Enemies/Enemy.h"

#include <algorithm>
#include "Classes/Application/Shared.h"
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Effects/EnemySprites.h"
#include "Classes/Model/Enemies/Effects/HealthBar.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Effects/EnemyOnFireEffect.h"
#include "Classes/Model/Triggers/EnemyCollisionTrigger.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"

namespace ombrelast {
namespace {

constexpr float kShortestTurningMove = 0.01f;
constexpr float kFogFrameSeconds = 0.15f;
constexpr float kClearFrameSeconds = 1.0f / 12;

// Beginnings of class names.
constexpr std::string_view kPlayerUnits[] = {"NPC", "HeroPlane", "Puffer", "FlyingBomb"};
constexpr std::string_view kUnlistedEnemies[] = {"LootShip", "WaterEgg", "FlyingEgg", "PiranhaEnemy"};

bool startsWithAny(std::string_view name, std::span<const std::string_view> prefixes) {
    return std::ranges::any_of(prefixes, [name](std::string_view prefix) { return name.starts_with(prefix); });
}

}  // namespace

// When the list names no basename or the sheet cannot be loaded, this returns false before the
// unit's state, bar or updates are set up.
bool Enemy::initEnemy() {
    const Value properties = propertiesWithClassName(className_);
    const std::string& basename = properties["EnemyBasename"].asString();
    if (basename.empty() || !initWithPlist(enemySheet(basename))) return false;

    resetState();
    setupEnemyWithDictionary(properties);
    addHealthBar();
    scheduleUpdate();

    setMothershipAttributes(Shared::propertyDictionaryWithFileName("Mothership"));
    dollDangerDistance_ = mothershipAttributes_["DollDangerDistanceTrigger"].asInt();

    // The profile is asked last, so units shown in the pedia, the player's units and the unlisted
    // enemies never reach it.
    if (!piratePediaActive_ && hasNewEnemyDialog() &&
        PlayerProfile::sharedInstance().encounteredEnemyType(className_)) {
        if (HUDLayer* hud = GameLogic::sharedLogic().getHUDLayer()) hud->createEnemyInfoIcon(*this);
    }
    return true;
}

void Enemy::resetState() {
    windEffect_ = secondWindEffect_ = shield_ = nullptr;
    hexEffect_ = nullptr;
    fireEffect_ = nullptr;
    spawnTime_ = Director::shared().getDeltaTime();
    hitByKraken_ = hitByTentacle_ = false;
    // These start at 1, while the unmodified numbers are kept apart in base_.
    speedModifier_ = speedModifierSum_ = armourModifier_ = magicArmourModifier_ = 1;
    status_ = EnemyStatus::Stopped;
    deathBegun_ = false;
    zOrderLayer_ = kDefaultZOrderLayer;
    alwaysUpdateOrientation_ = false;
    followingPath_ = false;
    pathIndex_ = 0;
    pathDirection_ = 1;
    velocity_ = {};
    nextPointDistance_ = kDefaultLookAhead;
    followingWall_ = ignoreFollowingState_ = false;
    wallSide_ = true;
    wallFreeSteps_ = 0;
}

void Enemy::setupEnemyWithDictionary(const Value& properties) {
    setPropertyDictionary(properties);
    setHP(getMaxHP());
    // Without an entry the sprite keeps the anchor it already has.
    if (properties.contains("AnchorPoint")) setAnchorPoint(properties["AnchorPoint"].asPoint());
    addAnimationsWithFrameStringDictionary(properties["AnimationFrames"]);
    // The player's units need not have facings.
    if (animationForName("idle_front")) animateRandomStartByName("idle_front");
}

void Enemy::setPropertyDictionary(const Value& properties) {
    properties_ = properties;
    base_ = {.maxHP = properties_["MaxHP"].asFloat(),
             .armour = properties_["Armour"].asFloat(),
             .magicArmour = properties_["MagicArmour"].asFloat(),
             .speed = properties_["Speed"].asFloat(),
             .type = typeWithString(properties_["Type"].asString())};
}

// For lengths written in unscaled units: a value of 30 becomes 60 where typeDevice() is 2.
float Enemy::scaledProperty(std::string_view key) const {
    return properties_[key].asFloat() * typeDevice();
}

Value Enemy::propertiesWithClassName(const std::string& className) {
    return Shared::propertyDictionaryWithFileName("Plists/General_Plists/Enemies/" + className);
}

// Anything but the exact text "Flying" counts as Water, a missing entry included.
EnemyType Enemy::typeWithString(std::string_view text) {
    return text == "Flying" ? EnemyType::Flying : EnemyType::Water;
}

EnemyType Enemy::typeWithClassName(const std::string& className) {
    return typeWithString(propertiesWithClassName(className)["Type"].asString());
}

// Works from the property list alone, without creating a unit. The picture is the frame whose
// number is read from "idle_right"; null when the list has no basename or the frame is not found.
Ref<Sprite> Enemy::getPreviewIcon(const std::string& className) {
    const Value properties = propertiesWithClassName(className);
    const std::string& basename = properties["EnemyBasename"].asString();
    if (basename.empty()) return nullptr;
    const int number = properties["AnimationFrames"]["idle_right"].asInt();
    SpriteFrame* frame =
        getFrameWithPlist(frameNameWithIndexLength(kDefaultIndexLength, basename, number), enemySheet(basename));
    return frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
}

std::string Enemy::deathSound() {
    return Utils::getPathStoreGame("Sounds/SFX/enemy_death_%d.mp3");
}

// Decided by the beginning of the class name alone, so a new class for the player's side must
// start with one of the listed words or it is treated as an enemy.
bool Enemy::isPlayerUnit() const {
    return startsWithAny(className_, kPlayerUnits);
}

bool Enemy::hasNewEnemyDialog() const {
    return !isPlayerUnit() && !startsWithAny(className_, kUnlistedEnemies);
}

// A unit outside the map is not valid either, however healthy: one at x = -5 fails the last test
// until it has moved in.
bool Enemy::isValid() const {
    if (removed_ || status_ == EnemyStatus::Teleporting || isDead() || HP() <= 0) return false;
    return Rect({0, 0}, kMapSize * typeDevice()).containsPoint(getPosition());
}

void Enemy::setStatus(EnemyStatus status) {
    // Once the unit is dead its status can no longer be changed through here. resetState writes
    // the field directly and so gets past this.
    if (!isDead()) status_ = status;
}

float Enemy::age() const {
    return currentGameTime() - spawnTime_;
}

void Enemy::removeCollisionTriggers() {
    EnemyCollisionTrigger::destroyAllOn(*this);
}

// Fog slows the idle animations from about 0.083 to 0.15 seconds a frame; the unit's speed is not
// touched here.
void Enemy::fogStarted() {
    setAnimationDelayForAnimationsContaining("idle", kFogFrameSeconds);
}

// Sets the fixed clear-weather interval, not whatever interval was in use before the fog.
void Enemy::fogEnded() {
    setAnimationDelayForAnimationsContaining("idle", kClearFrameSeconds);
}

// Facing

void Enemy::updateOrientationWithMoveOffset(Point move) {
    // A tiny move has no dependable direction, so the unit keeps its facing and moveAngle_ its
    // last value.
    if (move.length() <= kShortestTurningMove) return;
    moveAngle_ = Utils::angleWithVector(move);
    const int degrees = static_cast<int>(moveAngle_);
    if (updatesOrientationForAngle(degrees)) updateOrientationForAngle(degrees);
}

// The ranges share their end points, and the first test that fits wins: 225 and 315 give Back, 45
// gives Left and 135 gives Right. An angle outside 0 to 360 changes nothing.
void Enemy::updateOrientationForAngle(int degrees) {
    const auto within = [degrees](int from, int to) { return degrees >= from && degrees <= to; };
    if (within(225, 315)) {
        updateOrientation(SpriteOrientation::Back);
    } else if (within(315, 360) || within(0, 45)) {
        updateOrientation(SpriteOrientation::Left);
    } else if (within(135, 225)) {
        updateOrientation(SpriteOrientation::Right);
    } else if (within(45, 135)) {
        updateOrientation(SpriteOrientation::Front);
    }
}

void Enemy::updateOrientation(SpriteOrientation facing) {
    if (facing == orientation_) return;
    // This must be set first, since the animation name and the mirroring below are read from it.
    orientation_ = facing;
    replaceAnimationWithName(animationNameForFacing(actionFormatString()));
    mirrorForFacing();
    if (windEffect_) placeWindEffects();
    if (fireEffect_) fireEffect_->updatePosition();
}

// Forcing clears the facing first, because the plain version returns at once when the facing is
// unchanged.
void Enemy::updateOrientation(SpriteOrientation facing, bool force) {
    const SpriteOrientation before = orientation_;
    if (force) orientation_ = SpriteOrientation::None;
    updateOrientation(facing);
    // A subclass may have refused to turn.
    if (orientation_ != facing) orientation_ = before;
}

// Left has no frames of its own: it shows the "right" ones flipped. The bar and the shield get the
// same scale, so on a child of the unit the two flips cancel out, -1 times -1 being 1.
void Enemy::mirrorForFacing() {
    const float scale = orientation_ == SpriteOrientation::Left ? -1 : 1;
    setScaleX(scale);
    if (healthBar_) healthBar_->setScaleX(scale);
    if (shield_) shield_->setScaleX(scale);
}

std::string Enemy::orientationAnimationSubstring() const {
    switch (orientation_) {
        case SpriteOrientation::Back: return "back";
        case SpriteOrientation::Left:
        case SpriteOrientation::Right: return "right";
        default: return "front";
    }
}

// With the pattern "idle_%s" a unit facing Left gets "idle_right".
std::string Enemy::animationNameForFacing(const std::string& pattern) const {
    return Utils::stringByReplacingOccurrencesOfString(pattern, "%s", orientationAnimationSubstring());
}

void Enemy::forceUpdateOrientationAnimation() {
    animateByName(animationNameForFacing(actionFormatString()));
}

// Places

Point Enemy::targetPoint() const {
    // Front and back views may have a point of their own; without one they fall back to the
    // general point, as the side views do.
    if (orientation_ == SpriteOrientation::Front || orientation_ == SpriteOrientation::Back) {
        const Value& point =
            properties_[orientation_ == SpriteOrientation::Front ? "TargetPointFront" : "TargetPointBack"];
        if (point.isText()) return point.asPoint();
    }
    return properties_["TargetPoint"].asPoint();
}

// Gives the point to aim at if the unit stood at `position`. With an anchor of (0.5, 0.5), a
// target point of (0.7, 0.6) and a box of 100 by 50, that is 20 to the right and 5 up, or 20 to
// the left when mirrored.
Point Enemy::targetPositionWithOriginalPosition(Point position) const {
    Point offset = targetPoint() - getAnchorPoint();
    if (getScaleX() < 0) offset.x = -offset.x;
    return position + boundingBox().size.at(offset.x, offset.y);
}

Point Enemy::labelOverlayPosition() const {
    return getPosition() +
           Point(0, static_cast<float>(shadowDistanceYInPoints()) * typeDevice() + boundingBox().size.height);
}

Point Enemy::fireEffectPosition() const {
    const Value& given = properties_["FireEffectPosition"];
    // Without an entry the fire sits at half the width and a fifth of the height.
    const Point fractions = given.isText() ? given.asPoint() : Point(0.5f, 0.2f);
    return getContentSize().at(fractions.x, fractions.y);
}

Point Enemy::piratePediaOffset() const {
    return properties_["Piratepedia_Offset"].asPoint() * typeDevice();
}

Point Enemy::tentaclePosOffset() const {
    return Point(5, 5) * typeDevice();
}

// As a node

void Enemy::update(float dt) {
    if (followingPath_) followPathStepWithDelta(dt);
}

// The draw order and the turning compare the old place with the new one, so they come before the
// base class stores it. The game logic is told last, when getPosition() already gives the new
// place.
void Enemy::setPosition(Point position) {
    const Point before = getPosition();
    if (getUpdateZOrder() && position.y != before.y) {
        setZOrder(MapShared::calculateZOrderWithLayer(zOrderLayer_, position.y));
    }
    if (alwaysUpdateOrientation_) updateOrientationWithMoveOffset(position - before);
    if (canAttackMotherShip() && !piratePediaActive_) beginMothershipApproach(position);
    EmittingAnimatedSprite::setPosition(position);
    GameLogic::sharedLogic().enemyMoved(*this);
}

void Enemy::moveBy(Point delta) {
    if (getUpdateZOrder() && delta.y != 0) {
        // The unit has not moved yet, so the offset is added to the old height.
        setZOrder(MapShared::calculateZOrderWithLayer(zOrderLayer_, getPositionY() + delta.y));
    }
    if (alwaysUpdateOrientation_) updateOrientationWithMoveOffset(delta);
    EmittingAnimatedSprite::moveBy(delta);
    GameLogic::sharedLogic().enemyMoved(*this);
}

void Enemy::setScaleX(float scale) {
    EmittingAnimatedSprite::setScaleX(scale);
    // The hex follows here, which is why mirrorForFacing does not mention it.
    if (hexEffect_) hexEffect_->setScaleX(scale);
}

void Enemy::setFlipX(bool flip) {
    EmittingAnimatedSprite::setFlipX(flip);
    if (hexEffect_) hexEffect_->setFlipX(flip);
}

void Enemy::onEnter() {
    removed_ = false;
    EmittingAnimatedSprite::onEnter();
}

void Enemy::removeFromParentAndCleanup(bool cleanup) {
    // Only a unit that had a parent is marked as removed, which makes isValid() false. onEnter
    // clears the mark, so a unit added again can count once more.
    if (getParent()) removed_ = true;
    EmittingAnimatedSprite::removeFromParentAndCleanup(cleanup);
}

// Takes the unit out without touching its hit points or status here. Path following is switched
// off first, so a later update takes no further step.
void Enemy::leaveBattle() {
    followingPath_ = false;
    GameLogic::sharedLogic().removeEnemy(*this);
    removeFromParent();
}

}  // namespace ombrelast

/*
 * Runs a boss with two stages. It swims calmly until a timer or the damage taken makes it rise;
 * then it gets angry animations and an antenna, and spits piranhas onto nearby lanes at intervals.
 * Rising stops the fish, and the callback of the rising animation sends it on. A batch goes from
 * the scheduled opening of the mouth, through a delayed release, to a leap for the individual
 * piranha. The waiting steps carry tags so that death can cancel them, and the antenna takes its
 * facing and action from the fish.
 */
#include "Classes/Model/Enemies/LittleFishyEnemy.h"

#include <algorithm>
#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Effects/EnemySprites.h"
#include "Classes/Model/Enemies/Effects/HealthBar.h"
#include "Classes/Model/Enemies/PiranhaEnemy.h"
#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {
namespace {

constexpr int kTransformTag = 155;
constexpr int kReleaseTag = 156;
constexpr float kFrameSeconds = 0.12f;
constexpr float kTunnelPollSeconds = 0.5f;

constexpr float kLaneReach = 70;
/// From the middle to the mouth, as a share of the fish's width.
constexpr float kMouthOffset = 0.3f;
constexpr float kLeapRotation = 320;
constexpr float kLeapTurn = 100;
constexpr float kLandingSeconds = 0.5f;

/// -1 for left, +1 for right, else 0.
float sidewaysSign(SpriteOrientation facing) {
    return static_cast<float>((facing == SpriteOrientation::Right) - (facing == SpriteOrientation::Left));
}

/// The first point from the spot on that is far enough from `origin` and from the points taken, or else the last.
Point landingPoint(const MapShared::PathSpot& spot, Point origin, float distance, const std::vector<Point>& taken,
                   float room) {
    const std::vector<Point>& points = spot.path->getSmoothPathCArray();
    // The search stops one short of the end, so finding nothing gives the last point. With points
    // at 60, 90, 120, 150 and 180 along a line from the origin, a distance of 100, a room of 20
    // and a landing already at 120, the result is 150.
    return *std::find_if(points.begin() + spot.index, points.end() - 1, [&](Point point) {
        return point.distance(origin) >= distance &&
               std::ranges::all_of(taken, [&](Point other) { return point.distance(other) > room; });
    });
}

}  // namespace

bool LittleFishyAntenna::init() {
    if (!initWithPlist(enemySheet("little_fish_antena"))) return false;
    addAnimationsWithFrameStringDictionary(Value::dictionary({{"idle_right", "1-7"},
                                                              {"spawn_right", "8-11"},
                                                              {"idle_front", "12-15"},
                                                              {"spawn_front", "16-19"},
                                                              {"idle_back", "20-23"},
                                                              {"spawn_back", "24-27"}}),
                                           kFrameSeconds);
    setAnchorPoint({0.25f, 0});
    return true;
}

std::string LittleFishyAntenna::actionFormatStringWithFish(const LittleFishyEnemy& fish) {
    return fish.isSpawningPiranhas() ? "spawn_%s" : "idle_%s";
}

void LittleFishyAntenna::updateOrientation(SpriteOrientation facing, const LittleFishyEnemy& fish) {
    if (std::exchange(orientation_, facing) == facing) return;
    replaceAnimationWithName(fish.animationNameForFacing(actionFormatStringWithFish(fish)));
}

// Serves a change of action without a turn, such as from idle to spawning, which updateOrientation
// would pass over.
void LittleFishyAntenna::forceUpdateOrientationAnimationWithFish(const LittleFishyEnemy& fish) {
    replaceAnimationWithNameIgnoreCurrent(fish.animationNameForFacing(actionFormatStringWithFish(fish)));
    forceSetFirstFrame();
}

bool LittleFishyEnemy::initEnemy() {
    if (!Enemy::initEnemy()) return false;
    transformAfter(transformTimeStage2());
    return true;
}

void LittleFishyEnemy::modifyHPModifiedBy(float delta, EnemyDamagerProtocol* damager) {
    if (!isValid()) return;
    // Damage is negative, so it adds up here, and healing takes away from it. With a threshold of
    // 500, changes of -300, +100 and -300 give 300, 200 and 500, and the last one starts stage
    // two. This comes before the hit points change, so that a deadly hit cannot kill the fish
    // first and make it rise afterwards.
    damageTaken_ -= delta;
    if (damageTaken_ >= transformDamageStage2()) transformToStageTwo();
    Enemy::modifyHPModifiedBy(delta, damager);
}

void LittleFishyEnemy::updateHealthBar() {
    if (stageTwo_ || !getHealthBar()) return Enemy::updateHealthBar();
    // In stage one the bar runs down to the transformation, not to death. With a maximum of 1000,
    // 900 left and a threshold of 400, it shows 1 - 100 / 400 = 0.75.
    getHealthBar()->updateHealtBarWithFloat(1 - (getMaxHP() - HP()) / transformDamageStage2());
}

void LittleFishyEnemy::updateOrientation(SpriteOrientation facing) {
    Enemy::updateOrientation(facing);
    if (antenna_) antenna_->updateOrientation(facing, *this);
}

void LittleFishyEnemy::forceUpdateOrientationAnimation() {
    Enemy::forceUpdateOrientationAnimation();
    if (antenna_) antenna_->forceUpdateOrientationAnimationWithFish(*this);
}

// Getting angry

void LittleFishyEnemy::transformAfter(float seconds) {
    runAction(tagged(kTransformTag, sequence(delay(seconds), call([this] {
                                                 // Not in a tunnel, which it would leave too early.
                                                 if (getStatus() == EnemyStatus::Teleporting)
                                                     transformAfter(kTunnelPollSeconds);
                                                 else
                                                     transformToStageTwo();
                                             }))));
}

void LittleFishyEnemy::transformToStageTwoWithSound(bool sound) {
    // The timer and the damage both lead here; whichever comes second stops at this flag.
    if (std::exchange(stageTwo_, true)) return;
    if (sound) SoundManager::playEffect("boss_little_fishy_emerge.mp3", SOUND_FX_GROUP::Events);
    loadAngryAnimations();
    stopFollowingPath();
    animateByName("rising", 1, [this] { transformToStageTwoWithSound1(); });
    // Keeps a turn from replacing the rising animation, whose callback is what sets the fish
    // moving again.
    setAllowAnimationChange(false);
    schedule(&LittleFishyEnemy::spawnPiranhas, piranhaSpawnDelay());
    // The bar comes back when the fish has risen, and from then on it is the base class that fills
    // it.
    removeHealthBar();
    updateOrientation(orientation_, true);
    stopActionByTag(kTransformTag);
}

// A fish that dies in stage one needs this as well, since the "die" frames are on this sheet.
void LittleFishyEnemy::loadAngryAnimations() {
    addSpriteFramesFromPlist(enemySheet("anger_fish"));
    addAnimationsWithFrameStringDictionary(Value::dictionary({{"rising", "1-5"},
                                                              {"idle_right", "6-9"},
                                                              {"spawn_right", "10-13"},
                                                              {"idle_front", "14-17"},
                                                              {"spawn_front", "18-21"},
                                                              {"idle_back", "22-25"},
                                                              {"spawn_back", "26-29"},
                                                              {"die", "30-56"}}),
                                           kFrameSeconds);
}

void LittleFishyEnemy::transformToStageTwoWithSound1() {
    addHealthBar();
    if (HealthBar* bar = getHealthBar()) {
        bar->setScaleX(getScaleX());
        bar->setZOrder(1);
    }
    // The lock has to go before the update below, which changes the animation.
    setAllowAnimationChange(true);
    forceUpdateOrientationAnimation();
    resumeFollowingPath();

    const auto antenna = make<LittleFishyAntenna>();
    if (!antenna->init()) return;
    antenna_ = antenna;
    antenna_->setPosition(getContentSize().at(0.5f, 0.88f));
    addChild(antenna_);
    // The update above ran before there was an antenna; this one reaches it too.
    if (isPiratePediaActive()) forceUpdateOrientationAnimation();
}

// Piranhas

void LittleFishyEnemy::spawnPiranhas() {
    if (isDead()) return;
    if (!isPiratePediaActive()) SoundManager::playEffect("boss_little_fishy_mouth.mp3", SOUND_FX_GROUP::Events);
    // Set before the update, because the antenna picks its animation by this flag.
    spawningPiranhas_ = true;
    forceUpdateOrientationAnimation();
    // The piranhas come out when the mouth animation has run its length. The tag lets die() call
    // this off.
    runAction(tagged(kReleaseTag, sequence(delay(piranhaSpawnAnimationLength()), call([this] { spawnPiranhas1(); }))));
}

void LittleFishyEnemy::spawnPiranhas1() {
    spawningPiranhas_ = false;
    forceUpdateOrientationAnimation();
    spawnPiranhasInner();
}

void LittleFishyEnemy::spawnPiranhasInner() {
    if (isPiratePediaActive() || isDead()) return;
    std::vector<Point> landings;
    size_t cursor = 0;
    for (int left = Shared::intInRangeFromString(piranhaSpawnAmount()); left > 0; --left) {
        // The cursor lives through the loop, so successive piranhas go to successive lanes within
        // reach. Without such a lane, the rest of the batch is given up.
        const MapShared::PathSpot spot = nextLaneNearby(cursor);
        const Ref<PiranhaEnemy> piranha = spot ? makeEnemy<PiranhaEnemy>() : nullptr;
        if (!piranha) return;
        piranha->setZOrderLayer(orientation_ == SpriteOrientation::Back ? BattleLayer::kUnits : BattleLayer::kShots);
        piranha->setPath(spot.path);
        piranha->setPosition(spittingPoint());
        const float distance = Shared::floatInRangeFromString(piranhaDistance()) * typeDevice();
        landings.push_back(landingPoint(spot, spittingPoint(), distance, landings, piranha->getContentSize().width));
        spit(*piranha, landings.back());
        GameLogic::sharedLogic().appendEnemy(*piranha);
        addToBattle(*piranha, piranha->getZOrderLayer());
    }
}

MapShared::PathSpot LittleFishyEnemy::nextLaneNearby(size_t& cursor) const {
    const Paths& lanes = GameLogic::sharedLogic().getEnemyPaths();
    // Starts after the lane used last and goes round once: with three lanes and a cursor of 0, the
    // order is 1, 2, 0. With no lanes the body does not run, so nothing is divided by zero.
    for (size_t tries = 0; tries < lanes.size(); ++tries) {
        cursor = (cursor + 1) % lanes.size();
        const int index = lanes[cursor]->nearestPointIndexToPoint(getPosition());
        const Point point = lanes[cursor]->getSmoothPathPointAtIndex(index);
        if (index >= 0 && point.distance(getPosition()) < kLaneReach * typeDevice())
            return {lanes[cursor], index, point};
    }
    return {};
}

Point LittleFishyEnemy::spittingPoint() const {
    return getPosition() + Point(sidewaysSign(orientation_) * kMouthOffset * getContentSize().width,
                                 orientation_ == SpriteOrientation::Back ? typeDevice() : 0);
}

// On this scale 0 is left, 90 front, 180 right and 270 back. The borders 45 and 135 go to the
// sides, 225 and 315 to the back.
SpriteOrientation LittleFishyEnemy::getOrientationForAngle(int degrees) {
    if (degrees >= 225 && degrees <= 315) return SpriteOrientation::Back;
    if (degrees > 315 || degrees <= 45) return SpriteOrientation::Left;
    return degrees >= 135 ? SpriteOrientation::Right : SpriteOrientation::Front;
}

void LittleFishyEnemy::spit(PiranhaEnemy& piranha, Point landing) const {
    const SpriteOrientation facing =
        getOrientationForAngle(static_cast<int>(Utils::angleWithVector(landing - piranha.getPosition())));
    piranha.updateOrientation(facing);
    piranha.setIsJumping(true);
    // 320 degrees is the same as -40, so a piranha flying right begins with its nose up, and the
    // turn of 100 brings it to 60, nose down. Flying left mirrors this; for front and back the
    // sign is 0 and there is no turn.
    piranha.setRotation(sidewaysSign(facing) * kLeapRotation);

    const float seconds = Shared::floatInRangeFromString(piranhaJumpDuration());
    const float height = Shared::floatInRangeFromString(piranhaJumpHeight()) * typeDevice();
    // After the leap it lies straight for half a second, then stops counting as jumping and swims
    // on. The actions run on the piranha itself, so the captured reference holds while they do.
    piranha.runAction(sequence(
        spawn(jumpTo(seconds, landing, height, 1), rotateBy(seconds, sidewaysSign(facing) * kLeapTurn)),
        call([&piranha] { spawnPiranhasInner1(piranha); }), delay(kLandingSeconds),
        call([&piranha] { spawnPiranhasInner2(piranha); }), call([&piranha] { piranha.resumeFollowingPath(); })));
    // Runs beside the sequence above, so that the splash comes at the moment of landing.
    piranha.runAction(sequence(delay(seconds), call([&piranha] { spawnPiranhasInner3(piranha); })));
}

void LittleFishyEnemy::spawnPiranhasInner1(PiranhaEnemy& piranha) {
    piranha.setRotation(0);
}

void LittleFishyEnemy::spawnPiranhasInner2(PiranhaEnemy& piranha) {
    piranha.setZOrderLayer(BattleLayer::kUnits);
    piranha.setZOrder(MapShared::calculateZOrderWithLayer(BattleLayer::kUnits, piranha.getPositionY()));
    piranha.setIsJumping(false);
}

void LittleFishyEnemy::spawnPiranhasInner3(PiranhaEnemy& piranha) {
    piranha.createSplashAtPosition(piranha.targetPosition());
}

// Death

void LittleFishyEnemy::die() {
    if (isDead()) return;
    SoundManager::playEffect("boss_little_fishy_death.mp3", SOUND_FX_GROUP::Events);
    // A release, a transformation or another batch that is still waiting must not happen to a
    // dying fish.
    stopActionByTag(kReleaseTag);
    stopActionByTag(kTransformTag);
    unschedule(&LittleFishyEnemy::spawnPiranhas);
    // It may still be rising.
    setAllowAnimationChange(true);
    stopAnimation();
    if (antenna_) std::exchange(antenna_, nullptr)->removeFromParent();
    removeHealthBar();
    Enemy::die();
}

bool LittleFishyEnemy::playDeathAnimation() {
    if (!stageTwo_) loadAngryAnimations();
    setAllowAnimationChange(true);
    animateByName("die", 1, [this] { removeFromParent(); });
    // A push that turned it would cancel the removal.
    setAllowAnimationChange(false);
    // The fish stays on the map until "die" has played and the callback removes it, hence false.
    return false;
}

}  // namespace ombrelast

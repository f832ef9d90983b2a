/*
 * Runs a whirlwind from its opening animation to its removal. Setting it up starts the sound, the
 * trigger and a timer that calls end(), whose closing animation leads to vanish(). Meanwhile
 * accelerometer readings move it and the view, using the frame time that update() stores, and the
 * trigger hands enemies to enemyInRange() to be hurt and thrown. Entering and leaving the scene
 * claim and release the accelerometer and the map's twister flag, so both are freed however it is
 * removed.
 */
#include "Classes/Model/Mothership/Relics/Twister.h"

#include <algorithm>
#include <cmath>

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Mothership/Relics/TwisterPower.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Triggers/ImpactTriggers.h"
#include "Classes/Model/Triggers/SensingTriggers.h"
#include "Classes/Scenes/InGameScene/MapLayer.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

constexpr char kSound[] = "reli_twister.mp3";
constexpr int kSmokeFadeTag = 100;
constexpr float kSmokeFadeSeconds = 0.5f;
constexpr std::string_view kProps[] = {"twister_fish.plist", "twister_boat.plist", "twister_cow.plist"};

// Tilt beyond this adds no speed, which caps steering at 0.3 * 600 = 180 points a second along
// each axis.
constexpr float kFullTilt = 0.3f;
/// Points a second, for each unit of tilt.
constexpr float kSteeringSpeed = 600;
/// Where its foot may go.
constexpr Rect kRoamingArea{100, 20, kMapSize.width - 200, kMapSize.height - 120};

constexpr float kFlingSeconds = 0.2f;
constexpr float kLandingScatter = 50;
constexpr float kDazedSeconds = 0.5f;

void setTwisterActive(bool active) {
    if (MapLayer* map = as<MapLayer>(GameLogic::sharedLogic().getGameLayer())) map->setTwisterActive(active);
}

void fadeSmoke(Node* smoke, float seconds, int opacity) {
    // addSmoke() returns null when its sheet fails to load, and the twister then goes without that
    // smoke.
    if (!smoke) return;
    // Two fades running at once would both set the opacity.
    smoke->stopActionByTag(kSmokeFadeTag);
    smoke->runAction(tagged(kSmokeFadeTag, fadeTo(seconds, opacity)));
}

float drawLength(const std::string& range) {
    // Draws a new number on each call, so flings differ in length and height.
    return static_cast<float>(Shared::intInRangeFromString(range)) * typeDevice();
}

}  // namespace

bool Twister::initWithPosition(Point position, TwisterPower& power) {
    if (!initWithPlist("twister.plist")) return false;
    power_ = &power;
    setPosition(position);
    // Puts the position near the foot, which is the point that the water test and the roaming
    // limits apply to.
    setAnchorPoint({0.5f, 0.15f});
    addAnimationWithName("start", "1-4");
    addAnimationWithName("idle", "5-9");
    addAnimationWithName("end", "4-1");
    animateByName("start", 1, [this] { animateByName("idle"); });
    SoundManager::playLoopingSound(kSound);

    landSmoke_ = addSmoke("twister_smoke_land.plist");
    waterSmoke_ = addSmoke("twister_smoke_water.plist");
    // Only a first guess: over land, the first update() sees the difference and swaps the smokes.
    updateSmokeWithWater(true);

    scheduleUpdate();
    scheduleRandomAnimation();
    trigger_ = TwisterTrigger::create(*this);
    // The opening animation counts towards the duration, while the closing one comes on top.
    runAction(sequence(delay(power.duration()), call([this] { end(); })));
    return true;
}

void Twister::onEnter() {
    RSAnimatedSprite::onEnter();
    setTwisterActive(true);
    if (accelerometerEnabled_) Accelerometer::shared().setDelegate(this);
}

void Twister::onExit() {
    unscheduleUpdate();
    setTwisterActive(false);
    Accelerometer::shared().removeDelegate(this);
    RSAnimatedSprite::onExit();
}

void Twister::update(float dt) {
    // Kept for didAccelerate(), whose readings carry no time step. A reading before the first
    // frame moves nothing.
    frameTime_ = dt;
    const bool inWater = MapShared::pointIsInsideWaterAreas(getPosition());
    // Once ending, a swap would replace the fade-out under the same tag and bring one smoke back.
    if (inWater != inWater_ && !ending_) updateSmokeWithWater(inWater);
}

void Twister::end() {
    // The trigger lives until vanish(), so units are still flung during the closing animation.
    ending_ = true;
    for (Node* smoke : {landSmoke_.get(), waterSmoke_.get()}) fadeSmoke(smoke, animationDurationForName("end"), 0);
    animateByName("end", 1, [this] { vanish(); });
}

// TwisterPower::stop() also calls this midway. Removal drops the timer and animations still
// pending, so end() does not follow.
void Twister::vanish() {
    trigger_->destroyTrigger();
    SoundManager::stopLoopingSound(kSound);
    removeFromParent();
}

// What it whirls up

Ref<RSAnimatedSprite> Twister::addSmoke(const std::string& sheet) {
    Ref<RSAnimatedSprite> smoke = RSAnimatedSprite::createWithPlist(sheet);
    if (!smoke) return nullptr;
    smoke->addAnimationWithName("idle", "1-4");
    smoke->animateByName("idle");
    smoke->setOpacity(0);
    smoke->setPosition(getContentSize().at(0.47f, 0.2f));
    addChild(smoke);
    return smoke;
}

void Twister::updateSmokeWithWater(bool inWater) {
    inWater_ = inWater;
    fadeSmoke(waterSmoke_, kSmokeFadeSeconds, inWater ? 255 : 0);
    fadeSmoke(landSmoke_, kSmokeFadeSeconds, inWater ? 0 : 255);
}

void Twister::scheduleRandomAnimation() {
    // Each prop schedules the next after 1 to 2 seconds, so the gaps vary, and the chain breaks
    // once the twister is ending.
    runAction(sequence(delay(1 + randomUnit()), call([this] { doRandomAnimation(); })));
}

void Twister::doRandomAnimation() {
    if (ending_) return;
    const std::string sheet(kProps[randomBelow(std::size(kProps))]);
    if (sheet == "twister_cow.plist") SoundManager::playEffect("relic_twister_cow.mp3", SOUND_FX_GROUP::Events);
    if (const Ref<RSAnimatedSprite> prop = RSAnimatedSprite::createWithPlist(sheet)) {
        prop->setPosition(getContentSize().at(0.5f, 0.7f));
        addChild(prop);
        playOnceAndRemove(*prop, "idle", "1-4");
    }
    scheduleRandomAnimation();
}

// Steering

void Twister::setAccelerometerEnabled(bool enabled) {
    // The new setting is stored even off the map, where onEnter() picks it up later.
    if (std::exchange(accelerometerEnabled_, enabled) == enabled || !isRunning()) return;
    enabled ? Accelerometer::shared().setDelegate(this) : Accelerometer::shared().removeDelegate(this);
}

void Twister::setAccelerometerInterval(float seconds) {
    if (accelerometerEnabled_ && isRunning()) Accelerometer::shared().setInterval(seconds);
}

void Twister::didAccelerate(const Acceleration& reading) {
    const Point held{reading.x, reading.y};
    // Zero means not yet measured, so the first non-zero reading on an axis becomes its rest
    // position. Held at 0.4 and then at 0.5, the device is tilted by 0.1, which moves the twister
    // 1 point in a sixtieth of a second.
    if (tiltBaseline_.x == 0) tiltBaseline_.x = held.x;
    if (tiltBaseline_.y == 0) tiltBaseline_.y = held.y;
    Point tilt{std::clamp(held.x - tiltBaseline_.x, -kFullTilt, kFullTilt),
               std::clamp(held.y - tiltBaseline_.y, -kFullTilt, kFullTilt)};
    if (reading.z > 0) tilt = -tilt;  // the screen faces down

    // Worked out at a device scale of 1, the units of the speed and the roaming area, and scaled
    // back below.
    const Point moved = getPosition() / typeDevice() + tilt * (kSteeringSpeed * frameTime_);
    setPosition(Point{std::clamp(moved.x, kRoamingArea.minX(), kRoamingArea.maxX()),
                      std::clamp(moved.y, kRoamingArea.minY(), kRoamingArea.maxY())} *
                typeDevice());
    // Follows each reading, so an animated scroll would be restarted before it could finish.
    centreView(false);
}

void Twister::centreView(bool animated) const {
    MapScene* scene = GameLogic::sharedLogic().getMapScene();
    if (!scene) return;
    // The scene brings the given point of the zoomed map to the window's lower left corner.
    const Point onZoomedMap = getPosition() * scene->getMapLayer()->getScale();
    // At (600, 400) with a zoom of 1.5, the twister is at (900, 600) on the zoomed map. In a
    // window of 1024 by 768 the corner then goes to (388, 216).
    scene->scrollToPoint(onZoomedMap - Director::shared().getWinSize().center(), animated);
}

// Flinging

float Twister::triggerRange(Trigger&) {
    return power_ ? static_cast<float>(power_->twisterRange()) * typeDevice() : 0;
}

void Twister::enemyInRange(Enemy& enemy) {
    // A unit already in a fling is passed over before the damage, so it takes one hit per fling
    // and is spared for the 0.2 seconds of flight and 0.5 of daze.
    if (!power_ || !enemy.isValid() || enemy.getActionByTag(kFlingTag) || enemy.getPathIndex() == 0) return;
    damageEnemy(enemy);
    // The hit may have killed it, and a dead unit must not be sent flying.
    if (enemy.HP() <= 0) return;

    const Point landing = ThrowBackTrigger::landingPoint(enemy, drawLength(power_->throwBackRange()), kLandingScatter);
    // Path following has to stop before the jump, or both would move the unit.
    const auto seize = call([&enemy] {
        enemy.stopFollowingPath();
        enemy.setVelocityToNULL();
    });
    const auto flight = jumpTo(kFlingSeconds, landing, drawLength(power_->throwBackHeight()), 1);
    // The last step puts the unit back on its path, so code that stops this action early must call
    // resumeFollowingPath() itself.
    enemy.runAction(
        tagged(kFlingTag, sequence(seize, flight, call([&enemy, landing] { enemy.createSplashAtPosition(landing); }),
                                   delay(kDazedSeconds), call([&enemy] { enemy.resumeFollowingPath(); }))));
}

void Twister::damageEnemy(Enemy& enemy) {
    const auto damage = static_cast<float>(Shared::intInRangeFromString(power_->damageRange()));
    // Rounds down after armour: 17.5 points of damage take 17, and anything below 1 takes none.
    enemy.modifyHPModifiedBy(-std::floor(afterArmour(damage, enemy.getArmour())), power_);
}

}  // namespace ombrelast

/*
 * Firing pauses the waves, slows enemies through a map-wide trigger and builds one node of haze,
 * clouds and banks above the battle. A timer on that node calls lift(), which undoes all three. A
 * non-null fog_ marks a running fog, so firing sets it and lift() clears it. The looping sound
 * outlasts the fog by a short tagged delay that runs on the power itself, which is why stop()
 * deals with the fog and the sound separately.
 */
#include "Classes/Model/Mothership/Relics/SeaFogPower.h"

#include <algorithm>

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Triggers/SensingTriggers.h"

namespace ombrelast {
namespace {

constexpr char kSound[] = "relic_fog.mp3";
constexpr int kSilenceTag = 1;
constexpr float kFadeSeconds = 1;
constexpr int kHazeOpacity = 76;
constexpr float kCloudsPerSheet = 200;
constexpr int kFaintestCloud = 100;
// A cloud's time across the map, in whole seconds from the first to just below the second, which grow with the device
// scale.
constexpr float kFastestCrossing = 150;
constexpr float kSlowestCrossing = 160;

Size fogArea() {
    return kMapSize * typeDevice();
}

/// From `low` up to just below `high`; `low` when they are equal.
int randomIntInRange(int low, int high) {
    return high > low ? low + randomBelow(high - low) : low;
}

/// Drifts off the left edge and comes back on the right, at another height and size, for ever.
void moveCloud(Node& cloud) {
    // The drawn time is for a whole map width. At a device scale of 1, a cloud that starts a
    // quarter of the way across and draws 152 drifts off in 38 seconds, at the pace of a full
    // crossing.
    const auto crossing = static_cast<float>(randomIntInRange(static_cast<int>(kFastestCrossing * typeDevice()),
                                                              static_cast<int>(kSlowestCrossing * typeDevice())));
    cloud.setScale(0.5f + randomUnit() / 2);
    const Point start = cloud.getPosition();
    // Half the unscaled width hides the cloud at any size, since its scale does not exceed 1.
    const float margin = cloud.getContentSize().width / 2;
    cloud.runAction(sequence(moveTo(crossing * start.x / fogArea().width, {-margin, start.y}), call([&cloud, margin] {
                                 cloud.setPosition({fogArea().width + margin, randomUnit() * fogArea().height});
                                 moveCloud(cloud);
                             })));
}

Ref<SpriteBatchNode> batchFor(const std::string& sheet) {
    return SpriteBatchNode::create(Utils::getResourceCCZByResolutionDisplay(sheet + ".pvr.ccz"));
}

}  // namespace

SeaFogPower::SeaFogPower() {
    for (const char* sheet : {"mist_cloud_01", "mist_cloud_02", "mist_bottom"}) sheets_.load(sheet);
}

bool SeaFogPower::fireWithPosition(Point position) {
    RelicPower::fireWithPosition(position);
    // Refusing before the waves are paused keeps each pause matched by the one resume in lift().
    if (fog_) return false;
    WaveManager::shareManager().pauseWaves();
    trigger_ = EnemyInRangeTrigger::create(*this);

    fog_ = Node::create();
    addToBattleAtZOrder(*fog_, MapShared::calculateZOrderWithLayer(BattleLayer::kOverlay));
    // For a second after the last fog, its delayed sound stop may still be pending and would
    // silence the new loop.
    stopActionByTag(kSilenceTag);
    SoundManager::playLoopingSound(kSound);
    // The timer belongs to the fog node, so when stop() lifts the fog early the timer goes with it
    // and lift() does not run twice.
    fog_->runAction(sequence(delay(duration()), call([self = Weak<SeaFogPower>(this)] {
                                 if (self) self->lift();
                             })));

    // Layers added later are drawn on top, so the clouds lie between the two hazes and the banks
    // cover everything.
    addHaze(76, 0);
    addClouds("mist_cloud_02");
    addClouds("mist_cloud_01");
    addHaze(0, 127);
    addBanks();
    didFire();
    return true;
}

void SeaFogPower::fadeInAndOut(Node& node, int opacity) const {
    node.setOpacity(0);
    // Both fades count towards the duration: 10 seconds give 1 + 8 + 1. Below 2 seconds the hold
    // is zero and lift() cuts the fade-out short.
    const float hold = std::max(duration() - 2 * kFadeSeconds, 0.0f);
    node.runAction(sequence(fadeTo(kFadeSeconds, opacity), delay(hold), fadeTo(kFadeSeconds, 0)));
}

void SeaFogPower::addHaze(int topAlpha, int bottomAlpha) {
    const auto white = [](int alpha) { return Color4B{255, 255, 255, static_cast<std::uint8_t>(alpha)}; };
    const Ref<LayerGradient> haze = LayerGradient::create(white(topAlpha), white(bottomAlpha));
    haze->setAnchorPoint({});
    haze->setContentSize(fogArea());
    fadeInAndOut(*haze, kHazeOpacity);
    fog_->addChild(haze);
}

void SeaFogPower::addClouds(const std::string& sheet) {
    const Ref<SpriteBatchNode> batch = batchFor(sheet);
    if (!batch) return;
    fog_->addChild(batch);
    for (int left = static_cast<int>(kCloudsPerSheet * typeDevice()); left > 0; --left) {
        const Ref<Sprite> cloud = Sprite::createWithSpriteFrameName(sheet + ".png");
        if (!cloud) return;
        fadeInAndOut(*cloud, kFaintestCloud + randomBelow(255 - kFaintestCloud));
        // Drawn in its own statement because C++ leaves the order in which arguments are evaluated
        // open.
        const float across = randomUnit();
        cloud->setPosition(fogArea().at(across, randomUnit()));
        batch->addChild(cloud);
        // Needs the position set above, from which it works out the first crossing.
        moveCloud(*cloud);
    }
}

void SeaFogPower::addBanks() {
    const Ref<SpriteBatchNode> batch = batchFor("mist_bottom");
    if (!batch) return;
    fog_->addChild(batch);
    for (const float x : {0.0f, -fogArea().width}) {
        for (const bool top : {false, true}) {
            const Ref<Sprite> bank = Sprite::createWithSpriteFrameName("mist_bottom.png");
            if (!bank) return;
            bank->setAnchorPoint({});
            bank->setFlipX(top);
            bank->setFlipY(top);
            bank->setPosition({x, top ? fogArea().height - bank->getContentSize().height : 0});
            fadeInAndOut(*bank, 255);
            batch->addChild(bank);
        }
    }
}

void SeaFogPower::lift() {
    // Runs on the power, as the fog node's own actions end with its removal below.
    runAction(tagged(kSilenceTag, sequence(delay(kFadeSeconds), call([] { SoundManager::stopLoopingSound(kSound); }))));
    // The member is already null while the node leaves, and the temporary reference keeps the node
    // alive until the call returns.
    std::exchange(fog_, nullptr)->removeFromParent();
    std::exchange(trigger_, nullptr)->destroyTrigger();
    WaveManager::shareManager().resumeWaves();
}

void SeaFogPower::stop() {
    if (fog_) lift();
    // After lift() its delayed sound stop is found here and carried out at once. With neither a
    // fog nor a pending stop, the sound is left alone.
    if (!getActionByTag(kSilenceTag)) return;
    stopActionByTag(kSilenceTag);
    SoundManager::stopLoopingSound(kSound);
}

void SeaFogPower::cleanup() {
    // Goes first because a node's cleanup drops its actions, and the pending sound stop with them.
    stop();
    RelicPower::cleanup();
}

float SeaFogPower::triggerRange(Trigger&) {
    // Measured from the map's corner, the trigger's position. On a map of 1024 by 768 the farthest
    // corner is 1280 away and the range is 2048.
    return 2 * std::max(fogArea().width, fogArea().height);
}

void SeaFogPower::enemyInRange(Enemy& enemy) {
    // At a unitSpeedPercentage of 70 this passes -0.3, and enemyLeave() passes +0.3. The two must
    // mirror each other.
    enemy.setSpeedModifier(-getSpeedModifier());
}

void SeaFogPower::enemyLeave(Enemy& enemy) {
    enemy.setSpeedModifier(getSpeedModifier());
}

}  // namespace ombrelast

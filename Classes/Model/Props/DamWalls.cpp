#include "Classes/Model/Props/DamWalls.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/PlayerProfiles/AchievementsManager.h"
#include "Classes/Model/Props/PropCatalogue.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

constexpr std::string_view kSmallWaves = "WavesSmallVisualProp";
constexpr Point kSecondBlastOffset{-20, 0};
constexpr float kCrumbleSeconds = 0.3f;
constexpr float kRebuildSeconds = 0.1f;
constexpr int kFloodTag = 1;

constexpr Point kBubblePosition{10, 90};
constexpr Point kBubbleBob{0, 5};
constexpr float kBubbleBobSeconds = 0.5f;
constexpr float kBubbleFadeSeconds = 0.5f;
constexpr float kBubbleAwaySeconds = 60;
constexpr float kBubbleShownSeconds = 10;

/// An empty sprite when the picture is missing.
Ref<RSAnimatedSprite> loadPicture(const char* name) {
    Ref<RSAnimatedSprite> sprite = RSAnimatedSprite::create();
    sprite->initWithFile(Utils::getResourceImageByResolutionDisplay(name));
    return sprite;
}

float widthOf(const Node& node) {
    return node.getContentSize().width;
}

void shiftX(Node& node, float distance) {
    node.setPosition(node.getPosition() + Point{distance, 0});
}

}  // namespace

bool DamWall::initDestructibleObjectWithHealth(float health) {
    ObjectMapDestructible::initDestructibleObjectWithHealth(health);
    isDestroyed_ = false;
    setSprite(loadPicture(layout_.wallPicture));
    addHealthBar();
    return true;
}

void DamWall::destroyDestructibleObject() {
    MapScene* scene = GameLogic::sharedLogic().getMapScene();
    if (!scene || !getSprite()->getParent()) return;
    if (ChallengeManager::sharedInstance().isActive(Challenge::kDamBusters)) {
        scene->setupTriggerAreasWithIndex(layout_.triggerArea);
        setHealth(getMaxHP());
        return updateHealthBar();
    }
    if (std::exchange(isDestroyed_, true)) return;

    SoundManager::playEffect("walls_destroyed.mp3", SOUND_FX_GROUP::Interface);
    scene->setupTriggerAreasWithIndex(layout_.triggerArea);
    explodeAt(layout_.blastOffset);
    explodeAt(kSecondBlastOffset);
    removeHealthBar();
    getSprite()->runAction(tagged(kFloodTag, sequence(delay(kCrumbleSeconds), floodScene())));
    AchievementsManager::sharedManager().dambusters();
}

void DamWall::resetDestructibleObject() {
    setHealth(getMaxHP());
    getSprite()->stopActionByTag(kFloodTag);
    for (const Ref<Sprite>& water : std::exchange(flood_, {})) water->removeFromParent();
    getSprite()->runAction(fadeIn(kRebuildSeconds));
    isDestroyed_ = false;
}

void DamWall::explodeAt(Point offset) {
    const Ref<RSAnimatedSprite> blast = RSAnimatedSprite::createWithPlist("stone_ex.plist");
    if (!blast) return;
    blast->setPosition(getSprite()->getPosition() + offset * typeDevice());
    getSprite()->getParent()->addChild(blast, getSprite()->getZOrder() + 1);
    blast->addAnimationWithName("idle", kPropFrameSeconds, "1-6");
    blast->animateByName("idle", 1, [self = blast.get()] { self->removeFromParent(); });
}

Ref<Action> DamWall::step(std::function<void()> work) {
    return call([wall = Weak<DamWall>(this), work = std::move(work)] {
        if (wall) work();
    });
}

Sprite& DamWall::addRiver(Point offset) {
    return addToFlood(*loadPicture(layout_.riverPicture), offset);
}

Sprite& DamWall::addWater(std::string_view className, Point offset, float scale, float rotation) {
    const Ref<VisualProp> water = createVisualProp(className);
    water->initVisualProp(0, scale, rotation, false);
    return addToFlood(*water, offset);
}

Sprite& DamWall::addToFlood(Sprite& water, Point offset) {
    water.setPosition(getSprite()->getPosition() + offset * typeDevice());
    getSprite()->getParent()->addChild(&water, 0);
    flood_.emplace_back(&water);
    return water;
}

// The north wall

NorthWallDestructible::NorthWallDestructible() : DamWall({"stone_hand_top.png", "river_top.png", 0, {20, -20}}) {}

bool NorthWallDestructible::initDestructibleObjectWithHealth(float health) {
    DamWall::initDestructibleObjectWithHealth(health);
    setupBubble();
    return true;
}

void NorthWallDestructible::modifyHP(float delta, EnemyDamagerProtocol* damager) {
    DamWall::modifyHP(delta, damager);
    removeBubble();
}

Ref<Action> NorthWallDestructible::floodScene() {
    const auto addLowerWaves = [this] { shiftX(addWater(kSmallWaves, {-20, -60}, 0.9f, 180), -smallWavesWidth_ / 2); };
    const auto addOutflow = [this] {
        shiftX(addWater("WavesMediumVisualProp", {-90, -90}, 0.85f, 200), -smallWavesWidth_ / 2);
    };
    return sequence(fadeOut(0.3f), step([this] { releaseRiver(); }), delay(0.2f), step([this] { addRapids(); }),
                    delay(0.3f), step(addLowerWaves), delay(0.3f), step(addOutflow));
}

void NorthWallDestructible::releaseRiver() {
    Sprite& river = addRiver({2, -40});
    shiftX(river, -widthOf(river) / 3);
    river.setOpacity(0);
    river.runAction(fadeTo(0.4f, 255));
}

void NorthWallDestructible::addRapids() {
    Sprite& waves = addWater(kSmallWaves, {0, -40}, 0.9f, 180);
    smallWavesWidth_ = widthOf(waves);
    shiftX(waves, 5 - smallWavesWidth_ / 3);
    Sprite& splashOne = addWater("SplashOneVisualProp", {-4, -95});
    shiftX(splashOne, -widthOf(splashOne) / 3);
    Sprite& splashTwo = addWater("SplashTwoVisualProp", {0, -95});
    shiftX(splashTwo, 10 - widthOf(splashTwo) / 3);
}

void NorthWallDestructible::setupBubble() {
    SpriteFrame* hand = RSAnimatedSprite::getFrameWithPlist("bubble_hand.png", "bubbles.plist");
    if (!hand) return;
    hintBubble_ = Sprite::createWithSpriteFrame(hand);
    hintBubble_->setPosition(kBubblePosition * typeDevice());
    getSprite()->addChild(hintBubble_, 1);
    hintBubble_->runAction(
        repeatForever(sequence(moveTo(kBubbleBobSeconds, (kBubblePosition - kBubbleBob) * typeDevice()),
                               moveTo(kBubbleBobSeconds, (kBubblePosition + kBubbleBob) * typeDevice()))));
}

void NorthWallDestructible::mapStarted() {
    if (!hintBubble_ || getHealth() != getMaxHP()) return;
    hintBubble_->runAction(repeatForever(sequence(fadeTo(kBubbleFadeSeconds, 0), delay(kBubbleAwaySeconds),
                                                  fadeTo(kBubbleFadeSeconds, 255), delay(kBubbleShownSeconds))));
}

void NorthWallDestructible::removeBubble() {
    const Ref<Sprite> bubble = std::exchange(hintBubble_, nullptr);
    if (!bubble) return;
    bubble->stopAllActions();
    bubble->runAction(sequence(fadeTo(kBubbleFadeSeconds, 0), removeSelf()));
}

// The south wall

SouthWallDestructible::SouthWallDestructible() : DamWall({"stone_hand_bot.png", "river_bot.png", 1, {20, -5}}) {}

void SouthWallDestructible::modifyHP(float delta, EnemyDamagerProtocol* damager) {
    DamWall::modifyHP(delta, damager);
    NotificationCenter::shared().postNotification(kWallAttackedNotification, this);
}

Ref<Action> SouthWallDestructible::floodScene() {
    const auto releaseRiver = [this] {
        addRiver({85, -51});
        addWater(kSmallWaves, {90, -40}, 0.85f);
    };
    const auto addOutflow = [this] {
        Sprite& waves = addWater(kSmallWaves, {200, -35}, 0.9f, 15);
        shiftX(waves, -widthOf(waves) / 2);
    };
    return sequence(fadeOut(0.1f), step(releaseRiver), delay(0.2f), step(addOutflow));
}

}  // namespace ombrelast

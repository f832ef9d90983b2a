/*
 * Runs the breaking of the two dam walls and the flood that follows. The shared break sets off the
 * trigger area and the explosions, then hands the wall's sprite a scene supplied by the subclass,
 * whose timed steps put the river and water props on the map. The props are owned by the map and
 * remembered through weak references, so a reset can stop the scene and clear whatever has been
 * added so far. The north wall also carries a hint hand that goes away at the first hit, and the
 * south wall announces its hits.
 */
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
// Marks the flood scene among the sprite's actions, so that a reset can stop it by itself.
constexpr int kFloodTag = 1;
constexpr int kBubbleZ = 1;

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

// Takes null because its callers may pass a weak reference whose prop has gone, which then counts
// as 0 wide.
float widthOf(const Node* node) {
    return node ? node->getContentSize().width : 0;
}

void removeIfThere(Node* node) {
    if (node) node->removeFromParent();
}

}  // namespace

bool DamWall::initDestructibleObjectWithHealth(float health) {
    isDestroyed_ = false;
    ObjectMapDestructible::initDestructibleObjectWithHealth(health);
    setSprite(loadPicture(layout_.wallPicture));
    addHealthBar();
    return true;
}

void DamWall::destroyDestructibleObject() {
    MapScene* scene = GameLogic::sharedLogic().getMapScene();
    // The explosions and the water are added to the sprite's parent, so nothing can be done while
    // the sprite is off the map.
    if (!scene || !getSprite()->getParent()) return;
    // In this challenge the wall is healed at once and isDestroyed_ stays false, so no flood
    // starts and the wall can be beaten down again.
    if (ChallengeManager::sharedInstance().isActive(Challenge::kDamBusters)) {
        scene->setupTriggerAreasWithIndex(layout_.triggerArea);
        setHealth(getMaxHP());
        return updateHealthBar();
    }
    // A second break would add another river and more blasts on top of the first.
    if (isDestroyed_) return;

    SoundManager::playEffect("walls_destroyed.mp3", SOUND_FX_GROUP::Interface);
    scene->setupTriggerAreasWithIndex(layout_.triggerArea);
    isDestroyed_ = true;
    riverSprite_ = loadPicture(layout_.riverPicture);
    explosionOne_ = explode(layout_.blastOffset);
    explosionTwo_ = explode(kSecondBlastOffset);
    removeHealthBar();
    // The wall stands for another 0.3 seconds while the blasts cover it, and only then begins to
    // fade.
    getSprite()->runAction(tagged(kFloodTag, sequence(delay(kCrumbleSeconds), floodScene())));
    AchievementsManager::sharedManager().dambusters();
}

// Also works halfway through a flood: the scene is stopped first, and then only the water already
// on the map has to go.
void DamWall::resetDestructibleObject() {
    setHealth(getMaxHP());
    // A scene still under way would bring the water back.
    getSprite()->stopActionByTag(kFloodTag);
    removeWater();
    // Both flood scenes begin by fading the wall out, so it has to be faded back in.
    getSprite()->runAction(fadeIn(kRebuildSeconds));
    isDestroyed_ = false;
}

// Any of these may be unset or already gone, depending on how far the flood got.
void DamWall::removeWater() {
    removeIfThere(wavesSmallA_);
    removeIfThere(wavesSmallB_);
    removeIfThere(riverSprite_);
}

// The map holds the blast, which takes itself off after one run; the weak result then turns empty.
// It is empty from the start if the sheet can't be loaded.
Weak<RSAnimatedSprite> DamWall::explode(Point offset) {
    const Ref<RSAnimatedSprite> blast = RSAnimatedSprite::createWithPlist("stone_ex.plist");
    if (!blast) return nullptr;
    blast->setPosition(getSprite()->getPosition() + offset * typeDevice());
    getSprite()->getParent()->addChild(blast, getSprite()->getZOrder() + 1);
    blast->addAnimationWithName("idle", kPropFrameSeconds, "1-6");
    // A raw pointer, because a strong reference kept in the sprite's own callback would make the
    // sprite hold itself alive.
    blast->animateByName("idle", 1, [self = blast.get()] { self->removeFromParent(); });
    return blast;
}

Ref<Action> DamWall::step(std::function<void()> work) {
    // The action belongs to the sprite, which can outlive the wall, while the work captures the
    // bare wall pointer. The weak reference is therefore tested when the step runs, not when it is
    // made.
    return call([wall = Weak<DamWall>(this), work = std::move(work)] {
        if (wall) work();
    });
}

Sprite& DamWall::addToMap(Sprite& water) {
    getSprite()->getParent()->addChild(&water, 0);
    return water;
}

// The reference stays valid after the local owner is gone because the map has taken the prop by
// then. Callers keep it in a weak field, which is how removeWater() finds it again.
VisualProp& DamWall::addWater(std::string_view className, float scale, float rotation) {
    const Ref<VisualProp> water = createVisualProp(className);
    water->initVisualProp(0, scale, rotation, false);
    addToMap(*water);
    return *water;
}

// The north wall

NorthWallDestructible::NorthWallDestructible() : DamWall({"stone_hand_top.png", "river_top.png", 0, {20, -20}}) {}

bool NorthWallDestructible::initDestructibleObjectWithHealth(float health) {
    // Comes first because it creates the sprite to which setupBubble() attaches the hand.
    DamWall::initDestructibleObjectWithHealth(health);
    setupBubble();
    return true;
}

// Runs for each change of health, but once the bubble is gone removeBubble() does nothing.
void NorthWallDestructible::modifyHP(float delta, EnemyDamagerProtocol* damager) {
    DamWall::modifyHP(delta, damager);
    removeBubble();
}

// Counted from the start of the scene, the river comes at 0.3 seconds, the first rapids and the
// splashes at 0.5, the second rapids at 0.8 and the medium waves at 1.1. The crumbling delay adds
// another 0.3 to each.
Ref<Action> NorthWallDestructible::floodScene() {
    return sequence(fadeOut(0.3f), step([this] { blockDestroyDestructibleObject3(); }), delay(0.2f),
                    step([this] { blockDestroyDestructibleObject31(); }), delay(0.3f),
                    step([this] { blockDestroyDestructibleObject4(); }), delay(0.3f),
                    step([this] { blockDestroyDestructibleObject5(); }));
}

void NorthWallDestructible::removeWater() {
    DamWall::removeWater();
    removeIfThere(wavesMedium_);
    removeIfThere(splashOne_);
    removeIfThere(splashTwo_);
}

// In these steps some shifts are in points whatever the display class.

void NorthWallDestructible::blockDestroyDestructibleObject3() {
    const auto [x, y] = getSprite()->getPosition();
    const float td = typeDevice();
    // The river was made by destroyDestructibleObject() before this scene was started. With the
    // wall at (200, 300), a device scale of 1 and a river 90 wide, it lands at (200 + 2 - 30, 260)
    // = (172, 260).
    Sprite& river = addToMap(*riverSprite_);
    river.setPosition({x + 2 * td - widthOf(&river) / 3, y - 40 * td});
    // Set before the fade, or the river would flash up at full strength first.
    river.setOpacity(0);
    river.runAction(fadeTo(0.4f, 255));
}

void NorthWallDestructible::blockDestroyDestructibleObject31() {
    const auto [x, y] = getSprite()->getPosition();
    const float td = typeDevice();
    VisualProp& waves = addWater(kSmallWaves, 0.9f, 180);
    waves.setPosition({x - widthOf(&waves) / 3 + 5, y - 40 * td});
    // Must be set before the next two steps, which take their shift from the width of these waves.
    wavesSmallA_ = &waves;
    VisualProp& splashOne = addWater("SplashOneVisualProp", 1, 0);
    splashOne.setPosition({x - widthOf(&splashOne) / 3 - 4 * td, y - 95 * td});
    splashOne_ = &splashOne;
    VisualProp& splashTwo = addWater("SplashTwoVisualProp", 1, 0);
    splashTwo.setPosition({x - widthOf(&splashTwo) / 3 + 10, y - 95 * td});
    splashTwo_ = &splashTwo;
}

void NorthWallDestructible::blockDestroyDestructibleObject4() {
    const auto [x, y] = getSprite()->getPosition();
    const float td = typeDevice();
    VisualProp& waves = addWater(kSmallWaves, 0.9f, 180);
    // With the first waves 80 wide and a device scale of 1, x moves by -40 - 20 = -60.
    waves.setPosition({x - smallWavesWidth() / 2 - 20 * td, y - 60 * td});
    wavesSmallB_ = &waves;
}

void NorthWallDestructible::blockDestroyDestructibleObject5() {
    const auto [x, y] = getSprite()->getPosition();
    const float td = typeDevice();
    VisualProp& waves = addWater("WavesMediumVisualProp", 0.85f, 200);
    waves.setPosition({x - smallWavesWidth() / 2 - 90 * td, y - 90 * td});
    wavesMedium_ = &waves;
}

/// The later waves are placed by the first.
float NorthWallDestructible::smallWavesWidth() const {
    // If the first waves have gone, this is 0 and the later ones lose only that part of their
    // shift.
    return widthOf(wavesSmallA_);
}

void NorthWallDestructible::setupBubble() {
    SpriteFrame* hand = RSAnimatedSprite::getFrameWithPlist("bubble_hand.png", "bubbles.plist");
    // Leaves hintBubble_ null, which the other bubble methods check for.
    if (!hand) return;
    hintBubble_ = Sprite::createWithSpriteFrame(hand);
    hintBubble_->setPosition(kBubblePosition * typeDevice());
    getSprite()->addChild(hintBubble_, kBubbleZ);
    // The first move goes from 90 down to 85, and after that the hand swings between 85 and 95,
    // before the device scale.
    hintBubble_->runAction(
        repeatForever(sequence(moveTo(kBubbleBobSeconds, (kBubblePosition - kBubbleBob) * typeDevice()),
                               moveTo(kBubbleBobSeconds, (kBubblePosition + kBubbleBob) * typeDevice()))));
}

void NorthWallDestructible::mapStarted() {
    // A wall that has already lost health needs no hint.
    if (!hintBubble_ || getHealth() != getMaxHP()) return;
    // The hand is in view until the map starts, then fades for a minute and returns for ten
    // seconds, a cycle of 71 seconds with the fades. It runs beside the bobbing, since one changes
    // opacity and the other position.
    hintBubble_->runAction(repeatForever(sequence(fadeTo(kBubbleFadeSeconds, 0), delay(kBubbleAwaySeconds),
                                                  fadeTo(kBubbleFadeSeconds, 255), delay(kBubbleShownSeconds))));
}

void NorthWallDestructible::removeBubble() {
    if (!hintBubble_) return;
    // Ends the blinking too, which would otherwise bring the hand back during the last fade.
    // Another hit before the fade is over simply starts it again.
    hintBubble_->stopAllActions();
    hintBubble_->runAction(sequence(fadeTo(kBubbleFadeSeconds, 0), step([this] { removeBubble1(); })));
}

void NorthWallDestructible::removeBubble1() {
    if (hintBubble_) hintBubble_->removeFromParent();
    // Drops the last hold on the hand and turns later calls of removeBubble() into no-ops. A reset
    // doesn't create it anew.
    hintBubble_ = nullptr;
}

// The south wall

SouthWallDestructible::SouthWallDestructible() : DamWall({"stone_hand_bot.png", "river_bot.png", 1, {20, -5}}) {}

void SouthWallDestructible::modifyHP(float delta, EnemyDamagerProtocol* damager) {
    DamWall::modifyHP(delta, damager);
    // Sent after the base class has dealt with the hit, so listeners see the wall as the hit left
    // it.
    NotificationCenter::shared().postNotification(kWallAttackedNotification, this);
}

// Quicker than the north wall: the river and the first rapids appear together 0.1 seconds into the
// scene, the second rapids at 0.3.
Ref<Action> SouthWallDestructible::floodScene() {
    return sequence(fadeOut(0.1f), step([this] { destroyDestructibleObject3(); }),
                    step([this] { destroyDestructibleObject4(); }), delay(0.2f),
                    step([this] { destroyDestructibleObject5(); }));
}

// NOLINTNEXTLINE(bugprone-virtual-near-miss): a step of the flood, not a way of being destroyed
void SouthWallDestructible::destroyDestructibleObject3() {
    const auto [x, y] = getSprite()->getPosition();
    const float td = typeDevice();
    addToMap(*riverSprite_).setPosition({x + 85 * td, y - 51 * td});
}

// NOLINTNEXTLINE(bugprone-virtual-near-miss): a step of the flood, not a way of being destroyed
void SouthWallDestructible::destroyDestructibleObject4() {
    const auto [x, y] = getSprite()->getPosition();
    const float td = typeDevice();
    VisualProp& waves = addWater(kSmallWaves, 0.85f, 0);
    waves.setPosition({x + 90 * td, y - 40 * td});
    wavesSmallA_ = &waves;
}

// NOLINTNEXTLINE(bugprone-virtual-near-miss): a step of the flood, not a way of being destroyed
void SouthWallDestructible::destroyDestructibleObject5() {
    const auto [x, y] = getSprite()->getPosition();
    const float td = typeDevice();
    VisualProp& waves = addWater(kSmallWaves, 0.9f, 15);
    // Centred by its own width, unlike the later waves of the north wall: 100 wide at a device
    // scale of 1, it is placed at x + 150.
    waves.setPosition({x - widthOf(&waves) / 2 + 200 * td, y - 35 * td});
    wavesSmallB_ = &waves;
}

}  // namespace ombrelast

/*
 * Builds the chest from layered pictures and gives it two looks, one for each state. The parts
 * hang in a container inside a rotating node, so a hop or wiggle moves them together while each
 * glow fades by itself. Opening and closing both set the state, restart the parts' actions and
 * play the lid's frames; a delayed call then changes the lid's depth. While the chest is open, one
 * sparkle schedules the next.
 */
#include "Classes/Scenes/MysteryBox/MysteryBoxChest.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"

namespace ombrelast {
namespace {

using DialogParts::scaled;

/// The parts are drawn at twice their size, to stay sharp when the mystery box enlarges the chest.
constexpr float kArtScale = 0.5f;
/// From the point that the chest wiggles about up to its middle.
constexpr Point kPivotToMiddle{0, 50};

constexpr int kOpenLidZ = 0;
constexpr int kGlowZ = 5;
constexpr int kClosedLidZ = 10;
constexpr int kSparkleZ = 50;

}  // namespace

Ref<MysteryBoxChest> MysteryBoxChest::create() {
    auto chest = make<MysteryBoxChest>();
    chest->init();
    return chest;
}

void MysteryBoxChest::init() {
    sheets_.load("MapScreenIcons");
    container_ = ColorNode::create();
    container_->setPosition(scaled(kPivotToMiddle));
    const auto addPart = [this](const char* frame, int z, int opacity, Point position = {}) {
        Sprite& part = DialogParts::addPicture(*container_, frame, position, z);
        part.setScale(kArtScale);
        part.setOpacity(opacity);
        return &part;
    };
    glowOpen2_ = addPart("Chest_glow_c.png", 0, 0, scaled({0, -17}));
    // The chest takes the size of its scaled body, which must be set before home() is used below:
    // a 200 by 160 picture gives 100 by 80.
    setContentSize(addPart("Chest_part_a.png", 1, 255)->boundingBox().size);
    setAnchorPoint({0.5f, 0.5f});
    glowClosed_ = addPart("Chest_glow_a.png", kGlowZ, 0);
    glowOpen1_ = addPart("Chest_open_glow_b.png", kGlowZ, 0);

    lid_ = make<RSAnimatedSprite>();
    lid_->initWithBasename("Chest_part_b");
    lid_->addAnimationWithName("idle", "4-4");
    // Frame 4 is the lid shut: idle holds it, opening starts from it and closing ends on it.
    lid_->addAnimationWithName("open", "4,1,2,3");
    lid_->addAnimationWithName("close", "3,2,1,4");
    lid_->setScale(kArtScale);
    container_->addChild(lid_, kClosedLidZ);

    rotatingContainer_ = ColorNode::create();
    rotatingContainer_->setPosition(home());
    rotatingContainer_->addChild(container_);
    addChild(rotatingContainer_, 10);
    createAnimations();
    lid_->animateByName("idle", 1);
}

Point MysteryBoxChest::home() const {
    // The container stands kPivotToMiddle above this point, so subtracting the same offset puts
    // its origin at half the width and 0.7 of the height.
    return getContentSize().at(0.5f, 0.7f) - scaled(kPivotToMiddle);
}

void MysteryBoxChest::createAnimations() {
    // The endless loops of the state being left would otherwise run on against the new fades. This
    // also halts the lid, so its frames have to be started afterwards.
    for (Node* part :
         std::initializer_list<Node*>{glowClosed_, glowOpen1_, glowOpen2_, container_, rotatingContainer_, lid_})
        part->stopAllActions();
    state_ == MYSTERY_BOX_STATE::Closed ? animateClosed() : animateOpen();
}

void MysteryBoxChest::animateClosed() {
    glowOpen1_->runAction(fadeTo(0.5f, 0));
    glowOpen2_->runAction(fadeTo(0.5f, 0));
    glowClosed_->runAction(repeatForever(sequence(fadeTo(1, 255), fadeTo(1, 0), delay(0.5f))));
    const auto hop = easeBackInOut(sequence(moveTo(0.25f, home() + scaled({0, 10})), moveTo(0.25f, home())));
    Actions wiggle;
    for (const float degrees : {8, -6, 7, -5, 0}) wiggle.push_back(rotateTo(0.1f, degrees));
    // Five turns of 0.1 seconds match the hop's two halves of 0.25. With the wait of 2 seconds the
    // cycle takes 2.5, as long as the glow's, so the hop falls in the glow's dark pause.
    rotatingContainer_->runAction(repeatForever(sequence(delay(2), spawn(hop, sequence(wiggle)))));
}

void MysteryBoxChest::animateOpen() {
    rotatingContainer_->runAction(spawn(rotateTo(0.1f, 0), moveTo(0.1f, home())));
    glowClosed_->runAction(fadeTo(0.5f, 0));
    glowOpen1_->runAction(fadeTo(0.5f, 255));
    glowOpen2_->runAction(repeatForever(sequence(fadeTo(0.5f, 255), fadeTo(0.5f, 200))));
}

void MysteryBoxChest::open() {
    moveLid(MYSTERY_BOX_STATE::Open, "open");
    // Has to follow moveLid, whose stopAllActions would cancel it. Three intervals pass before the
    // last of the four frames shows.
    runAction(sequence(delay(3 * lid_->defaultFrameInterval()), call([this] { openCompleted(); })));
}

void MysteryBoxChest::close() {
    moveLid(MYSTERY_BOX_STATE::Closed, "close");
    runAction(sequence(delay(lid_->defaultFrameInterval()), call([this] { closeCompleted(); })));
}

void MysteryBoxChest::moveLid(MYSTERY_BOX_STATE state, const char* animation) {
    SoundManager::playEffect("pirate_drone_unpack.mp3");
    stopAllActions();  // the last move's end, and the next sparkle
    state_ = state;
    createAnimations();
    lid_->animateByName(animation, 1);
}

void MysteryBoxChest::openCompleted() {
    lid_->setZOrder(kOpenLidZ);
    createSparkle();
}

void MysteryBoxChest::closeCompleted() {
    lid_->setZOrder(kClosedLidZ);
}

void MysteryBoxChest::createSparkle() {
    if (state_ == MYSTERY_BOX_STATE::Closed) return;
    Sprite& sparkle = DialogParts::addPicture(*container_, "Chest_open_glow_sparke.png", scaled({0, -30}), kSparkleZ);
    sparkle.setScale(randomFloatInRange(0.2f, 1) * kArtScale);
    sparkle.setOpacity(0);
    const float seconds = randomFloatInRange(1, 1.5f);
    const auto rise = easeElasticOut(moveTo(seconds, scaled({randomFloatInRange(-50, 50), 30})), 0.1f);
    // The shares 0.1, 0.7 and 0.2 add up to the whole rise, so the sparkle has faded out when it
    // is removed.
    const auto twinkle = sequence(fadeTo(0.1f * seconds, 255), delay(0.7f * seconds), fadeTo(0.2f * seconds, 0));
    sparkle.runAction(sequence(spawn(rise, twinkle), removeSelf()));
    runAction(sequence(delay(randomFloatInRange(0.1f, 0.5f)), call([this] { createSparkle(); })));
}

}  // namespace ombrelast

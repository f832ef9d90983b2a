/*
 * Adds animated paint, a glow and two halo-lit arrow buttons over the doll, and switches them
 * between a calm and a danger look. The menu's opening and closing cross-fade the two buttons and
 * leave the danger state alone. A warning goes through doDangerAnimation, which turns danger on
 * once and then just restarts the timer that ends in stopDangerAnimation. Both use setDanger, so
 * the flag, tint, glow and frame animations change together.
 */
#include "Classes/Scenes/InGameScene/Hud/RelicPowerMask.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"

namespace ombrelast {
namespace {

constexpr Point kCentre{0, 100};
constexpr Point kEyes[] = {{6, 122}, {-14, 122}};
constexpr const char* kPaintFrames = "2-7";
constexpr const char* kFlameFrames = "8-13";
constexpr float kCalmFrameSeconds = 1.0f / 6;

constexpr Color3B kCalmColor{0, 255, 0};
constexpr Color3B kDangerColor{255, 0, 0};
constexpr float kFadeSeconds = 0.5f;

// Lets a new warning find and cancel the calm-down that the one before it scheduled.
constexpr int kCalmDownTag = 55555;
constexpr float kCalmDownSeconds = 5;
constexpr int kSafeLives = 6;

// The halo starts invisible and runs no action of its own; the caller starts the fade it needs.
Ref<Sprite> addHalo(Sprite& button) {
    auto halo = Sprite::createWithSpriteFrameName("relic_mask_bt_02.png");
    if (!halo) return nullptr;
    halo->setPosition(button.getContentSize().center());
    halo->setBlendFunc(kBlendAdditive);
    halo->setFlipX(button.isFlipX());
    halo->setOpacity(0);
    button.addChild(halo);
    return halo;
}

}  // namespace

bool RelicPowerMask::init() {
    if (!sheets_.load(HudLayout::kSheet)) return false;
    const auto backing = Sprite::createWithSpriteFrameName("relic_mask_02.png");
    mask_ = addAnimatedPart(kPaintFrames, kCentre);
    if (!backing || !mask_) return false;
    mask_->setBlendFunc(kBlendAdditive);
    backing->setPosition(mask_->getPosition());
    addChild(backing, -1);

    glow_ = addAnimatedPart(kFlameFrames, kCentre);
    glow_->setOpacity(0);
    for (const Point eye : kEyes) addAnimatedPart(kFlameFrames, eye)->setScale(0.5f);

    closedButton_ = addButton(false);
    openButton_ = addButton(true);
    if (!closedButton_ || !openButton_) return false;
    // The mask starts in its opened look, so a menu that comes in without its row has to call
    // menuClosed.
    closedButton_->setOpacity(0);
    setColor(kCalmColor);
    return true;
}

Ref<RSAnimatedSprite> RelicPowerMask::addAnimatedPart(const char* frames, Point position) {
    auto part = RSAnimatedSprite::createRSAnimatedSpriteWithBasename("relic_mask");
    if (!part) return nullptr;
    part->addAnimationWithName("normal", kCalmFrameSeconds, frames);
    part->addAnimationWithName("danger", frames);
    part->animateByName("normal");
    part->setPosition(position * typeDevice());
    addChild(part);
    animatedParts_.push_back(part);
    return part;
}

Ref<Sprite> RelicPowerMask::addButton(bool flipped) {
    auto button = Sprite::createWithSpriteFrameName("relic_mask_bt_01.png");
    if (!button) return nullptr;
    button->setFlipX(flipped);
    button->setPosition(kCentre * typeDevice());
    addChild(button);
    if (const auto halo = addHalo(*button)) {
        halo->runAction(repeatForever(sequence(fadeTo(kFadeSeconds, 0), fadeTo(kFadeSeconds, 100))));
    }
    return button;
}

void RelicPowerMask::menuOpened() {
    closedButton_->runAction(fadeTo(kFadeSeconds, 0));
    openButton_->runAction(fadeTo(kFadeSeconds, 255));
}

void RelicPowerMask::menuClosed() {
    closedButton_->runAction(fadeTo(kFadeSeconds, 255));
    openButton_->runAction(fadeTo(kFadeSeconds, 0));
}

void RelicPowerMask::doDangerAnimation() {
    if (!inDanger_) {
        setDanger(true);
        // The halo takes its rhythm from the danger animation: if one cycle lasts 0.5 seconds, it
        // brightens for 0.2 and fades for 0.3.
        const float beat = mask_->animationDurationForName("danger");
        pulse_ = addHalo(*closedButton_);
        if (pulse_) pulse_->runAction(repeatForever(sequence(fadeTo(0.4f * beat, 255), fadeTo(0.6f * beat, 0))));
    }
    stopActionByTag(kCalmDownTag);
    const Mothership* ship = GameLogic::sharedLogic().getMothership();
    // With 6 lives or more the red ends 5 seconds after the last warning. With 5 or fewer, or
    // without a ship, no timer starts and it stays until stopDangerAnimation is called.
    if (ship && ship->getLives() >= kSafeLives) {
        runAction(tagged(kCalmDownTag, sequence(delay(kCalmDownSeconds), call([this] { stopDangerAnimation(); }))));
    }
}

void RelicPowerMask::stopDangerAnimation() {
    setDanger(false);
    if (!pulse_) return;
    // The endless pulse has to stop first, or it would go on setting the opacity during the
    // fade-out.
    pulse_->stopAllActions();
    pulse_->runAction(sequence(fadeTo(kFadeSeconds, 0), removeSelf()));
    // The old halo fades and removes itself, while a warning that comes meanwhile can already make
    // a new one.
    pulse_.reset();
}

void RelicPowerMask::setDanger(bool danger) {
    inDanger_ = danger;
    runAction(tintTo(kFadeSeconds, danger ? kDangerColor : kCalmColor));
    glow_->runAction(fadeTo(kFadeSeconds, danger ? 255 : 0));
    for (const auto& part : animatedParts_) part->animateByName(danger ? "danger" : "normal");
}

}  // namespace ombrelast

/*
 * Plays the three scenes of the closing comic and then opens the credits. Each scene, asked for by
 * number, puts up its picture, its moving parts and the moment at which the comic may go on. The
 * black cover made in the first scene is used again by the later ones, which change pictures while
 * it is opaque, so the first scene has to run before them. The firelit shadow of the second scene
 * is driven frame by frame until the next transition stops it.
 */
#include "Classes/Scenes/Comics/OutroComicLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/Application/Text/Localization.h"
#include "Classes/Scenes/Credits/CreditsLayer.h"
#include "Classes/Scenes/Credits/CreditsScene.h"

// The scenes are choreography: their numbers are seconds, and places in the pictures of Content/Images/Comics/Outro.

namespace ombrelast {
namespace {

using Bubble = SPEECH_BUBBLE_TYPE;

struct Seagull {
    Point position;
    float degrees;
    bool mirrored;
    float scale;
    Point drift;
};

constexpr Seagull kSeagulls[] = {
    {{600, 500}, -10, true, 1, {-50, -50}},    {{670, 450}, 0, true, 0.5f, {-70, -40}},
    {{200, 200}, 10, false, 0.7f, {-20, -60}}, {{160, 180}, 5, true, 0.6f, {-30, -60}},
    {{80, 160}, 15, true, 0.8f, {30, -30}},    {{90, 130}, 20, true, 0.55f, {40, -20}},
};

/// A value that runs to and fro between two ends, at a newly drawn speed after each turn.
struct Swing {
    float low, high;
    float slowest, fastest;  // per second

    /// The ends and the speeds are multiplied by `unit`.
    float advance(float value, float& rate, float dt, RepeatableRandom& random, float unit = 1) const {
        // Clamping returns the end itself, so the exact comparison below is enough to notice a
        // turn. From 210 at -150 a second, a step of 0.1 s aims at 195, stops at 200 and draws a
        // new speed of 100 to 200 upwards.
        const float next = std::clamp(value + dt * rate, low * unit, high * unit);
        if (next == (rate > 0 ? high : low) * unit) {
            rate = std::copysign(random.getRandomNumberInRange(slowest, fastest) * unit, -rate);
        }
        return next;
    }
};

constexpr Swing kShadowFlicker{200, 255, 100, 200};
constexpr Swing kShadowSway{-20, 20, 40, 100};
constexpr Swing kShadowStretch{-10, 10, 40, 100};

constexpr Color3B kClosingTextColour{170, 244, 247};
constexpr int kFigureZOrder = 10;
constexpr int kFadeLayerZOrder = 1000;

}  // namespace

void OutroComicLayer::performSelector(int number) {
    using Self = OutroComicLayer;
    static constexpr void (Self::*kScenes[])() = {&Self::doScene_1, &Self::doScene_2, &Self::doScene_3};
    const auto play = kScenes[number - 1];
    (this->*play)();
}

std::string OutroComicLayer::skipButtonText() const {
    return localized("OUTRO_SKIP_BUTTON");
}

Ref<Action> OutroComicLayer::comicFinishedAction() {
    return call([this] { showCreditsMenu(); });
}

void OutroComicLayer::showCreditsMenu() {
    const Ref<CreditsScene> credits = getDelegate() ? getDelegate()->showCreditsMenu() : nullptr;
    // The flag has to be set before the credits close, because closeCredits() reads it to choose
    // the map over the options.
    if (credits && credits->getCreditsLayer()) credits->getCreditsLayer()->setReturnToMap(true);
}

void OutroComicLayer::transitionToNextScene() {
    // The shadow's updates end before the base class moves on, so they can't outlast the scene
    // they belong to.
    unschedule(&OutroComicLayer::updateScene2Shadow);
    ComicLayer::transitionToNextScene();
}

void OutroComicLayer::doScene_1() {
    loadAtlas(1);
    for (const int atlas : {3, 4}) loadAtlasAsync(atlas);
    replaceBackground("Outro_1.png");
    fitBackgroundToWindow();
    fadeLayer_ = addCover(kFadeLayerZOrder);
    fadeLayer_->runAction(sequence(delay(1), fadeOut(1)));
    addWavingBosun();
    addSeagulls();
    readyAfter(4);
}

void OutroComicLayer::addWavingBosun() {
    const Ref<Sprite> bosun = addToBackground("Outro_1_Canon_Guy.png", {142, -197}, kFigureZOrder);
    bosun->setScale(0.8f);
    const Ref<Sprite> hand = addPicture("Outro_1_Canon_Guy_Hand.png", *bosun, scaled({40, 200}), -1);
    // The anchor near the picture's lower right corner is the pivot, so the arm swings about that
    // point and not about its middle.
    hand->setAnchorPoint({0.95f, 0.1f});
    hand->runAction(sequence(delay(1), rotateTo(2, -30), rotateTo(2, 0)));
}

void OutroComicLayer::addSeagulls() {
    for (const Seagull& flight : kSeagulls) {
        const Ref<Sprite> gull = addToBackground("Outro_1_Seagull.png", flight.position, kFigureZOrder);
        gull->setRotation(flight.degrees);
        gull->setFlipX(flight.mirrored);
        gull->setScale(flight.scale);
        gull->runAction(sequence(delay(1), spawn(moveBy(5, scaled(flight.drift)), scaleBy(5, 0.6f))));
    }
}

void OutroComicLayer::doScene_2() {
    showSkipButton();
    crossTo("Outro_2.png", 1, &OutroComicLayer::doScene_2_1);
    addSpeeches({{Bubble::Sign4, {90, 390}},
                 {Bubble::Sign5, {-170, 215}},
                 {Bubble::Sign2, {300, 250}},
                 {Bubble::Sign3, {320, 540}},
                 {Bubble::Sign6, {-680, 330}},
                 {Bubble::Sign1, {590, 290}}},
                SpeechPlace::Background, 1);
    readyAfter(4.2f);
}

void OutroComicLayer::doScene_2_1() {
    addToBackground("Outro_2_Characters.png", {}, kFigureZOrder);
    scene2Shadow_ = CSFadySprite::createWithSpriteFrameName("Outro_2_Shadow.png");
    if (scene2Shadow_) {
        scene2Shadow_->setPosition(fromMiddleOf(*background_));
        background_->addChild(scene2Shadow_, kFigureZOrder - 1);
        // A fixed seed starts the flicker from the same random sequence each time.
        random_->initWithSeed(2);
        schedule(&OutroComicLayer::updateScene2Shadow);
        scene2ShadowMovement_ = scaled({20, 10});
        scene2OpacityChange_ = 255;
    }
    showNewBackground();
}

void OutroComicLayer::updateScene2Shadow(float dt) {
    if (!scene2Shadow_) return;
    const float opacity =
        kShadowFlicker.advance(scene2Shadow_->getCornerOpacity(Corner::TopRight), scene2OpacityChange_, dt, *random_);
    for (const Corner corner : {Corner::TopRight, Corner::BottomLeft}) scene2Shadow_->setCornerOpacity(corner, opacity);

    // Only the top corners are moved, so the shadow's foot stays put while its head sways. With
    // typeDevice() at 2 the sideways ends are -40 and 40.
    Point lean = scene2Shadow_->getOffset(Corner::TopLeft);
    lean.x = kShadowSway.advance(lean.x, scene2ShadowMovement_.x, dt, *random_, typeDevice());
    lean.y = kShadowStretch.advance(lean.y, scene2ShadowMovement_.y, dt, *random_, typeDevice());
    for (const Corner corner : {Corner::TopLeft, Corner::TopRight}) scene2Shadow_->setOffset(corner, lean);
}

void OutroComicLayer::doScene_3() {
    loadAtlas(5);
    crossTo("Outro_3.png", 2, &OutroComicLayer::doScene_3_1);
    addText("OUTRO_TEXT_SCENE_3_1", 1000, TextAlignment::Center, kClosingTextColour, {0.5f, 0.5f}, scaled({0, 335}), 3);
    // Eight seconds of rest and five of fading add up to the 13 after which the comic continues.
    background_->runAction(sequence(delay(8), fadeOut(5)));
    continueAfter(13);
}

void OutroComicLayer::crossTo(const std::string& frame, float seconds, void (OutroComicLayer::*whileDark)()) {
    // The new picture becomes background_ at once but stays invisible, so the old one remains in
    // view until the cover is opaque. whileDark must make background_ visible again, or the fade
    // back would reveal nothing; both callbacks do so through showNewBackground().
    const Ref<Sprite> old = replaceBackground(frame);
    background_->setOpacity(0);
    fadeLayer_->runAction(sequence(fadeIn(seconds), call([old] { old->removeFromParent(); }),
                                   call([this, whileDark] { (this->*whileDark)(); }), fadeOut(1)));
}

void OutroComicLayer::showNewBackground() {
    background_->setOpacity(255);
    fitBackgroundToWindow();
    // The inverse scale cancels the sprite layer's zoom: with the layer at 0.8, the cover gets
    // 1.25 and still spans the window.
    fadeLayer_->setScale(1 / spriteLayer_->getScale());
}

}  // namespace ombrelast

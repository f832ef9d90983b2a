/*
 * Lays out the nine scenes of the intro, one method for each, with numbered side steps that start
 * on timers. The base class asks for a scene by number; the scene sets up its pictures, starts
 * their actions and ends by naming the moment at which it is ready or moves on. Some things
 * outlive their scene: the glow and eye lights of scene 6 are put out in scene 7, and the ships of
 * scene 8 change in scene 9.
 */
#include "Classes/Scenes/Comics/IntroComicLayer.h"

#include "Classes/Application/Text/Localization.h"

// The scenes are choreography: their numbers are seconds, and places in the pictures of Content/Images/Comics/Intro.

namespace ombrelast {
namespace {

using Bubble = SPEECH_BUBBLE_TYPE;

/// The later pictures are drawn large for their close-ups; at this scale they fill the window's height.
constexpr float kWholePicture = 0.6552901f;
constexpr Size kCloseUp{400, 250};
constexpr Point kTelescopeAim{-150, 0};
constexpr float kTelescopeSurround = 10000;
constexpr Color3B kClosingTextColour{251, 245, 166};
constexpr int kTelescopeTag = 10;

// The figures', glow's and telescope's orders count within the sprite layer, the foreground's
// within the background.
constexpr int kFigureZOrder = 10;
constexpr int kGlowZOrder = 20;
constexpr int kTelescopeZOrder = 999;
constexpr int kForegroundZOrder = 1000;

/// In slow motion: a tug to the right, then a tumble.
void knockAway(Node& node, Point offset, float height, int jumps, float degrees) {
    // Six seconds in all: one at rest, one for the tug and four in flight.
    const float s = typeDevice();
    node.runAction(sequence(delay(1), moveBy(1, {10 * s, 0}),
                            spawn(jumpBy(4, offset * s, height * s, jumps), rotateBy(4, degrees))));
}

}  // namespace

void IntroComicLayer::performSelector(int number) {
    using Self = IntroComicLayer;
    static constexpr void (Self::*kScenes[])() = {&Self::doScene_1, &Self::doScene_2, &Self::doScene_3,
                                                  &Self::doScene_4, &Self::doScene_5, &Self::doScene_6,
                                                  &Self::doScene_7, &Self::doScene_8, &Self::doScene_9};
    // The sheets are asked for first, because the scene looks up its frames at once. Scenes count
    // from 1 and the table from 0, so `number` must lie between 1 and 9.
    loadAtlas(number);
    const auto play = kScenes[number - 1];
    (this->*play)();
}

std::string IntroComicLayer::skipButtonText() const {
    return localized("INTRO_SKIP_BUTTON");
}

Ref<Action> IntroComicLayer::comicFinishedAction() {
    return call([this] { showPlayMenu(); });
}

void IntroComicLayer::showPlayMenu() {
    if (getDelegate()) getDelegate()->showPlayMenu();
}

// An impatient tap calls this and then fastForwardEnd, which restarts the trail from its first
// sparkle. Stopping has to come first, because an action that is running must not be run again.
// Outside scene 5 there is no trail, and the tap changes nothing.
void IntroComicLayer::fastForwardStart() {
    if (sparkleSequence_) stopAction(sparkleSequence_);
}

void IntroComicLayer::fastForwardEnd() {
    if (sparkleSequence_) runAction(sparkleSequence_);
}

void IntroComicLayer::doScene_1() {
    replaceBackground("Map.png");
    // Sets the sprite layer's scale for the whole intro. No later scene fits it again, so
    // kWholePicture builds on this value.
    fitBackgroundToWindow();
    background_->setOpacity(0);
    background_->runAction(sequence(delay(1), fadeIn(1)));
    addText("INTRO_TEXT_SCENE_1_1", 300, TextAlignment::Right, kWhite, {1, 1}, scaled({450, 320}), 3);
    addText("INTRO_TEXT_SCENE_1_2", 400, TextAlignment::Left, kWhite, {0, 0}, scaled({-450, -260}), 7.5f);
    readyAfter(12.5f);
}

// The map stays on as the background. The bubbles start at 2, 2.2 and 2.4 seconds, which makes the
// scene ready at 2.9.
void IntroComicLayer::doScene_2() {
    showSkipButton();
    slideIn("Character_Admiral.png", {-220, -160}, 0);
    slideIn("Character_Pirate.png", {220, 160}, 0.25f);
    readyAfter(addSpeeches({{Bubble::Screen1Admiral, {-190, 40}},
                            {Bubble::Screen1Captain, {40, 130}},
                            {Bubble::Screen1CaptainAside, {-130, 360}}},
                           SpeechPlace::Window, 2));
}

void IntroComicLayer::slideIn(const std::string& frame, Point position, float seconds) {
    const Ref<Sprite> figure = addPicture(frame, *spriteLayer_, scaled(position), kFigureZOrder);
    // The sign of the final x picks the side: in a window 1000 wide, a figure 300 wide that
    // belongs at -220 starts from -1150. Its height is already right, so it slides in level.
    figure->setPositionX(std::copysign(winSize().width + figure->getContentSize().width / 2, position.x));
    figure->setOpacity(0);
    figure->runAction(sequence(delay(seconds), spawn(fadeIn(0.25f), easeIn(moveTo(0.5f, scaled(position)), 2))));
    fadeOutWithScene(figure);
}

void IntroComicLayer::doScene_3() {
    replaceBackground("Story_screen_1a.png")->runAction(sequence(fadeOut(1), removeSelf()));
    background_->setOpacity(0);
    background_->runAction(fadeIn(1));
    continueAfter(1);
}

void IntroComicLayer::doScene_4() {
    // The old picture stays solid underneath until the new one has faded in over it, so the black
    // behind does not show through.
    replaceBackground("Story_screen_1b.png")->runAction(sequence(delay(1), removeSelf()));
    background_->setOpacity(0);
    background_->runAction(fadeIn(1));
    const std::vector<Speech> speeches = {{Bubble::Screen1aAdmiral, {-450, 250}},
                                          {Bubble::Screen1aGunner, {50, 60}},
                                          {Bubble::Screen1aCaptain, {150, 230}},
                                          {Bubble::Screen1aWitchDoctor, {390, 370}, true}};
    readyAfter(addSpeeches(speeches, SpeechPlace::Window, 2) + 0.2f);
}

void IntroComicLayer::doScene_5() {
    const Ref<Sprite> old = replaceBackground("Story_screen_2.png");
    background_->setScale(kWholePicture);
    // The old picture goes when the iris shuts at 0.5 seconds. The iris lies above the bubbles,
    // which start at 1 second, until it is fully open at 1.5.
    doSkullTransition(old, background_, true);
    readyAfter(addSpeeches({{Bubble::Screen2Gunner, {200, -60}},
                            {Bubble::Screen2Captain, {20, 300}},
                            {Bubble::Screen2WitchDoctor, {-330, 150}}},
                           SpeechPlace::Window, 1));
    sparkleSequence_ = createSparkleTrail();
    after(1, [this] {
        fastForwardStart();  // a tap in this very frame may have started it
        fastForwardEnd();
    });
    // Building and shuffling 900 points takes time. A zero step for the next frame keeps that time
    // out of the actions just started, which would otherwise jump ahead.
    Director::shared().setNextDeltaTimeZero(true);
}

void IntroComicLayer::doScene_6() {
    addClosingBars();
    if (sparkleSequence_) stopAction(std::exchange(sparkleSequence_, nullptr));
    // Four seconds of zoom, one of rest with the eyes lit and one of fading end at 6, just as the
    // scene does. The picture is handed to the last step because background_ may be the next
    // scene's by then.
    background_->runAction(sequence(spawn(easeIn(scaleTo(4, 2), 1), moveTo(4, scaled({-310, -310}))),
                                    call([this] { doScene_6_2(); }), delay(1), fadeTo(1, 0),
                                    callWithNode([this](Node& picture) { doScene_6_3(picture); })));
    after(1.2f, [this] { doScene_6_1(); });
    continueAfter(6);
}

void IntroComicLayer::doScene_6_1() {
    createSparkleAt({-44, 58}, 1);
}

void IntroComicLayer::doScene_6_3(Node& picture) {
    picture.removeFromParent();
}

// Sizes are divided by the layer's scale k, which undoes it on screen. A window of 960 by 640 with
// k at 0.5 and typeDevice() at 1 measures 1920 by 1280 here and the opening 800 by 500, so upright
// bars are 560 wide and lying ones 390 high.
void IntroComicLayer::addClosingBars() {
    const float k = spriteLayer_->getScale();
    const Size window{winSize().width / k, winSize().height / k};
    const Size upright{(window.width - kCloseUp.width * typeDevice() / k) / 2, window.height};
    const Size lying{window.width, (window.height - kCloseUp.height * typeDevice() / k) / 2};
    for (const Point edge : {Point{0, 0.5f}, Point{1, 0.5f}, Point{0.5f, 0}, Point{0.5f, 1}}) {
        const bool atSide = edge.y == 0.5f;
        const Ref<LayerColor> bar = LayerColor::create(kInk, atSide ? upright : lying);
        bar->ignoreAnchorPointForPosition(false);
        // Anchored on its own edge of the window, a bar grows inwards from there.
        bar->setAnchorPoint(edge);
        bar->setPosition(window.at(edge.x, edge.y) - window.center());
        bar->setScaleX(atSide ? 0 : 1);
        bar->setScaleY(atSide ? 1 : 0);
        spriteLayer_->addChild(bar, kFigureZOrder);
        bar->runAction(easeOut(scaleTo(1, 1), 0.3f));
        fadeOutWithScene(bar);
    }
}

void IntroComicLayer::doScene_6_2() {
    if (!spriteLayer_) return;
    // The glow hangs from the sprite layer and not from the picture, which is about to fade and be
    // removed, while the glow lasts into scene 7.
    addEyeGlow(*spriteLayer_, scaled({-10, 5}), kGlowZOrder, 100, 50);
    eyeGlow_->setScale(background_->getScale());
    eyeGlow_->setOpacity(0);
    const Ref<Node> holder = Node::create();
    eyeGlow_->addChild(holder);
    for (const Point offset : {Point{-36, 0}, Point{46, -6}}) {
        const Ref<Sprite> light = addPicture("eye_glow_light.png", *holder, fromMiddleOf(*eyeGlow_, offset));
        light->setOpacity(0);
        light->runAction(sequence(fadeTo(0.5f, 255), delay(2), fadeTo(0.5f, 0)));
        eyeLights_.push_back(light);
    }
    // The fumes are children of the glow, so the inverse cancels its scale, which must therefore
    // be set before this.
    addEyeParticles(1 / eyeGlow_->getScale(), false);
}

void IntroComicLayer::doScene_7() {
    // The old picture is not removed here, since scene 6 has its own last step for that.
    replaceBackground("Story_screen_3.png");
    background_->setScale(3);
    background_->setPosition(scaled({440, -210}));
    // Two seconds of close-up and five of drawing back end at 7, just before the scene is ready.
    // The bubbles have settled by 5.4, so the time that addSpeeches answers is not needed.
    background_->runAction(sequence(delay(2), easeInOut(spawn(moveTo(5, {0, 0}), scaleTo(5, kWholePicture)), 2.5f)));

    const Point captain{50, -58};
    knockAway(*addToBackground("Story_screen_3_Pirat.png", captain), {40, 10}, 10, 1, 10);
    knockAway(*addToBackground("Story_screen_3_Pirat_hat.png", captain + Point{-26, 80}), {110, 5}, 20, 1, 70);
    addRelic();
    addToBackground("Story_screen_3_front_soldiers.png", {-273, 7}, kForegroundZOrder);
    addSpeeches({{Bubble::Screen3Admiral, {-580, 450}},
                 {Bubble::Screen3Gunner, {250, 150}},
                 {Bubble::Screen3Captain, {130, -50}}},
                SpeechPlace::Background, 4.5f);

    for (const Ref<Sprite>& light : std::exchange(eyeLights_, {})) {
        light->stopAllActions();
        light->runAction(fadeTo(1, 0));
    }
    addCover(0)->runAction(sequence(delay(1), fadeTo(1, 0)));
    after(1.5f, [this] { doScene_7_1(); });
    readyAfter(7.1f);
}

void IntroComicLayer::doScene_7_1() {
    if (!eyeGlow_) return;
    stopEyeParticles();
    // The endless pulse would otherwise keep changing the opacity against the fade.
    eyeGlow_->stopAllActions();
    eyeGlow_->runAction(sequence(fadeTo(1, 0), removeSelf()));
}

void IntroComicLayer::addRelic() {
    const Ref<Sprite> relic = addToBackground("Story_screen_3_relic.png", {-175, 73});
    knockAway(*relic, {-60, -20}, 4, 3, -10);
    const Ref<Sprite> rope = addPicture("Story_screen_3_ rope_3.png", *relic, fromMiddleOf(*relic, {100, 60}), 1);
    rope->setAnchorPoint({0.5f, 1});
    ropes_ = {rope};
    after(1.5f, [this] { doScene_7_2(); });
}

void IntroComicLayer::doScene_7_2() {
    if (ropes_.empty() || !ropes_.front()->getParent()) return;
    // This refers to the sprite and not to its slot in the list, so it stays good while the loose
    // ends are added.
    Sprite& snapped = *ropes_.front();
    snapped.runAction(fadeOut(0.4f));
    Node& relic = *snapped.getParent();
    // The loose ends hang behind the idol, and stay as clear as they were drawn.
    const auto swing = [&](const char* frame, Point offset, float anchorY, float degrees) {
        const Ref<Sprite> end = addPicture(frame, relic, fromMiddleOf(relic, offset), -1);
        end->setAnchorPoint({0.5f, anchorY});
        end->setOpacity(0);
        end->setRotation(degrees);
        // The end already hangs at `degrees` and swings as far again, so -20 ends at -40.
        end->runAction(easeBounceOut(rotateBy(1, degrees)));
        ropes_.push_back(end);
    };
    swing("Story_screen_3_relic_rope_2.png", {70, 70}, 1, -20);
    swing("Story_screen_3_rope_1.png", {90, -150}, 0, 20);
}

void IntroComicLayer::doScene_8() {
    const Ref<Sprite> old = replaceBackground("Story_screen_4.png");
    background_->setTag(kTelescopeTag);
    background_->setOpacity(0);
    background_->setScale(2);
    background_->setPosition(scaled({200, 0}));
    doSkullTransition(old, background_, false);
    background_->runAction(sequence(delay(1), fadeIn(1)));

    for (const float x : {360.0f, 420.0f, 530.0f}) {
        // The length of the list numbers the frames 1 to 3, so it must be empty when the scene
        // starts. The first ship alone is opaque; scene 9 fades through the others.
        const std::string frame =
            format("ship_transition_%d_Story_Screen_4.png", static_cast<int>(shipSprites_.size()) + 1);
        const Ref<Sprite> ship = addToBackground(frame, {x, -150});
        ship->setOpacity(shipSprites_.empty() ? 255 : 0);
        shipSprites_.push_back(ship);
    }
    addTelescope();

    addEyeGlow(*background_, fromMiddleOf(*background_, {-176, 26}), 0, 250, 150);
    eyeGlow_->setScale(0.08f);
    eyeGlow_->setRotation(20);
    eyeGlow_->setOpacity(250);
    after(1, [this] { doScene_8_3(); });
    after(5, [this] { doScene_8_3_1(); });

    // Kept so that doScene_8_4 can stop the wobble alone before the picture glides to the middle.
    backgroundWobble_ = background_->runAction(createBackgroundWobble());
    after(3, [this] { doScene_8_4(); });
    continueAfter(8);
}

void IntroComicLayer::doScene_8_3() {
    addEyeParticles(2, true);
}

void IntroComicLayer::doScene_8_3_1() {
    stopEyeParticles();
}

void IntroComicLayer::doScene_8_4() {
    background_->stopAction(std::exchange(backgroundWobble_, nullptr));
    background_->runAction(
        sequence(spawn(easeOut(moveTo(3, scaled({0, 15})), 0.5f), easeOut(scaleTo(3, kWholePicture), 0.3f)),
                 spawn(easeOut(moveTo(0.5f, {0, 0}), 0.5f), easeOut(scaleTo(0.5f, kWholePicture), 0.4f))));
}

void IntroComicLayer::addTelescope() {
    const Ref<Node> wrapper = Node::create();
    // Hidden while the iris is still shutting on the old picture. It appears at half a second,
    // when the iris is taken away and the telescope's black surround takes over.
    wrapper->setVisible(false);
    spriteLayer_->addChild(wrapper, kTelescopeZOrder, kTelescopeTag);
    telescopeWrapper_ = wrapper;
    after(0.5f, [this] { doScene_8_1(); });

    const Point aim = scaled(kTelescopeAim);
    telescope_ = addPicture("circleStencil.png", *wrapper, aim);
    surroundWithBlack(*telescope_, kTelescopeSurround);
    // This clears every action on the telescope, so it must come before the zoom is added.
    shakeTelescopeAroundPoint(aim);
    telescope_->runAction(sequence(delay(5), spawn(easeOut(scaleTo(2, 2), 0.5f), easeOut(moveTo(2, aim), 0.3f)),
                                   spawn(easeOut(scaleTo(2, 10), 0.9f), easeOut(moveTo(2, aim), 0.2f))));
}

void IntroComicLayer::doScene_8_1() {
    if (telescopeWrapper_) telescopeWrapper_->setVisible(true);
}

void IntroComicLayer::doScene_9() {
    // Relies on the three ships left by scene 8. The first gives way to the second between 1 and 2
    // seconds, and the second to the third between 3 and 4.
    shipSprites_[0]->runAction(sequence(delay(1), fadeOut(1)));
    shipSprites_[1]->runAction(sequence(delay(1), fadeIn(1), delay(1), fadeOut(1)));
    shipSprites_[2]->runAction(sequence(delay(3), fadeIn(1)));

    const Ref<Sprite> fog = addPicture("blackfog.png", *spriteLayer_, bottomRightCorner(0));
    fog->setAnchorPoint({1, 0});
    fog->setOpacity(0);
    // The fog and the text both start at 5 seconds and take half a second, so the scene is ready
    // when they are fully in.
    fog->runAction(sequence(delay(5), fadeIn(kFadeSeconds)));
    fadeOutWithScene(fog);
    addText("INTRO_TEXT_SCENE_9_1", 460, TextAlignment::Right, kClosingTextColour, {1, 0}, bottomRightCorner(30), 5);
    readyAfter(5.5f);
}

}  // namespace ombrelast

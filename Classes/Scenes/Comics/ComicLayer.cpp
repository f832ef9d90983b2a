/*
 * Runs a comic as a chain of numbered scenes. Each turn of the page clears the tap flags, raises
 * the scene number, fades out the nodes that the last scene registered, and has the subclass lay
 * out the next one. That scene later sets the ready flag or turns the page itself through a timed
 * step. Backgrounds are not registered for the fade, so the scene that replaces one must see to
 * its removal.
 */
#include "Classes/Scenes/Comics/ComicLayer.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Widgets/MenuItemWithImageAndText.h"

namespace ombrelast {
namespace {

/// By bubble type.
constexpr const char* kBubbleFrames[] = {
    "Story_Screen_1_Sign_Admiral.png",
    "Story_Screen_1_Sign_Pirat_cap.png",
    "Story_Screen_1a_Sign_Admiral.png",
    "Story_Screen_1a_Sign_Cannonier.png",
    "Story_Screen_1a_Sign_Pirat_cap.png",
    "Story_Screen_1a_Sign_Woodoo.png",
    "Story_Screen_2_Sign_Cannonier.png",
    "Story_Screen_2_Sign_Pirate_cap.png",
    "Story_Screen_2_Sign_Woodoo.png",
    "Story_Screen_3_Sign_Admiral.png",
    "Story_Screen_3_Sign_Cannonier.png",
    "Story_Screen_3_Sign_Pirate_cap.png",
    "Story_Screen_1_Sign_Pirate_cap.png",
    "Sign_01.png",
    "Sign_02.png",
    "Sign_03.png",
    "Sign_04.png",
    "Sign_05.png",
    "Sign_06.png",
    "Sign_07.png",
    "Sign_08.png",
};
// Shares of the bubble's size from its lower left corner, so a bubble hangs below its point and
// mostly to the right of it.
constexpr Point kBubbleAnchor{0.22f, 0.98f};
constexpr float kBubblePopSeconds = 0.5f;
// Shorter than the pop, so a bubble starts while the one before it is still swinging in.
constexpr float kBubbleGapSeconds = 0.2f;

/// This scene is a close-up of the one before, and has no sheet.
constexpr int kSceneWithoutAtlas = 6;
/// This scene opens through an iris, behind which the old bubbles take longer to fade.
constexpr int kSlowFadeScene = 5;
constexpr float kSlowFadeSeconds = 1;

constexpr float kMargin = 10;
constexpr float kSkipButtonScale = 0.7f;
constexpr Color3B kTapMessageColour{240, 240, 240};
constexpr float kTapMessageDelay = 0.1f;
constexpr int kTapMessageTag = 10;

// These orders count among siblings only: the comic's within its scene, the skip menu's within the
// comic layer, the others within the sprite layer or the background.
constexpr int kComicZOrder = 10;
constexpr int kBubbleZOrder = 20;
constexpr int kTextZOrder = 30;
constexpr int kSkipMenuZOrder = 1000;

}  // namespace

bool ComicLayer::initWithDelegate(NavigationProtocol* delegate) {
    sheets_.load("common");
    sheets_.load(atlasBaseName() + "_shared");
    delegate_ = delegate;

    spriteLayer_ = Node::create();
    spriteLayer_->setContentSize(getContentSize());
    spriteLayer_->setPosition(getContentSize().center());
    addChild(spriteLayer_);

    random_ = RepeatableRandom::create();
    random_->initWithSeed(2);

    addSkipMenu();
    transitionToNextScene();
    setTouchEnabled(true);
    return true;
}

void ComicLayer::addSkipMenu() {
    const auto button = MenuItemWithImageAndText::createWithImageFile(
        "button_gmt_a.png", "button_gmt_b.png", skipButtonText(), Fonts::buttonsLargeA_Font(),
        Fonts::buttonsLargeB_Font(), [this] { skipButtonTapped(); });
    if (!button) return;
    button->setAnchorPoint({0, 0});
    button->setPosition(scaled({kMargin, kMargin}));
    button->setScale(kSkipButtonScale);
    skipMenu_ = Menu::create({button});
    skipMenu_->setPosition({0, 0});
    skipMenu_->setVisible(false);
    addChild(skipMenu_, kSkipMenuZOrder);
}

void ComicLayer::showSkipButton() {
    if (!skipMenu_) return;
    skipMenu_->setVisible(true);
    skipMenu_->setOpacity(0);
    skipMenu_->runAction(fadeIn(kFadeSeconds));
}

void ComicLayer::skipButtonTapped() {
    SoundManager::playClick();
    runAction(comicFinishedAction());
}

// Both flags drop first, so a tap does nothing until the new scene raises one. The timer is taken
// off as well, or one left over from a short scene would allow skipping too early in the next.
void ComicLayer::transitionToNextScene() {
    unschedule(&ComicLayer::allowSkipping);
    readyForNextScene_ = false;
    canSkip_ = false;
    if (currentScene_ == maxScenes()) {
        endComic();
        return;
    }
    scheduleOnce(&ComicLayer::allowSkipping, allowSkippingDelay());
    // The number goes up before the fade is chosen: leaving scene 4 makes it 5, which picks the
    // slow fade. Fading comes before the set-up, because the new scene registers nodes of its own.
    ++currentScene_;
    fadeOutOldNodes(currentScene_ == kSlowFadeScene ? kSlowFadeSeconds : kFadeSeconds);
    performSelector(currentScene_);
}

// Both flags are down by now, so taps no longer turn a page. The closing action runs on the
// background, which therefore stays on stage while its children go at once.
void ComicLayer::endComic() {
    comicEnded();
    background_->runAction(comicFinishedAction());
    fadeOutOldNodes(kFadeSeconds);
    background_->removeAllChildren();
    if (!skipMenu_) return;
    skipMenu_->setEnabled(false);
    skipMenu_->runAction(fadeTo(kSlowFadeSeconds, 0));
}

void ComicLayer::fadeOutOldNodes(float seconds) {
    // The list is emptied as it is taken, so no node is faded twice.
    for (const Ref<Node>& node : std::exchange(nodesToFadeOutInNextScene_, {})) {
        node->stopAllActions();  // a quick tap finds the tap message still fading in
        node->runAction(sequence(fadeTo(seconds, 0), removeSelf()));
    }
}

void ComicLayer::makeReadyForNextScene() {
    readyForNextScene_ = true;
    if (!wantsTapToContinueMessage()) return;
    const Ref<LabelBMFont> label = LabelBMFont::create(localized("INTRO_TAP_TO_CONTINUE"), Fonts::comicFont1());
    if (!label) return;
    label->setTag(kTapMessageTag);
    showText(*label, kTapMessageColour, {1, 0}, bottomRightCorner(kMargin), kTapMessageDelay);
}

// A tap on a ready scene turns the page. An earlier one can hurry the scene along once at most,
// because canSkip_ then stays down until the next scene's timer.
void ComicLayer::ccTouchesEnded(const Touches& /*touches*/) {
    if (readyForNextScene_) {
        SoundManager::playEffect("piratepedia_pages.mp3");
        transitionToNextScene();
    } else if (canSkip_) {
        fastForwardStart();
        fastForwardEnd();
        canSkip_ = false;
    }
}

bool ComicLayer::ccMouseUp() {
    canSkip_ = false;
    if (readyForNextScene_) transitionToNextScene();
    return true;
}

void ComicLayer::loadAtlas(int number) {
    loadAtlasAsync(number);
    if (number < maxScenes()) loadAtlasAsync(number + 1);
}

void ComicLayer::loadAtlasAsync(int number) {
    if (number != kSceneWithoutAtlas) sheets_.load(format("%s_%d", atlasBaseName().c_str(), number));
}

Ref<Sprite> ComicLayer::createSpeechBubbleAt(Point point, float scale, SPEECH_BUBBLE_TYPE type, bool flip,
                                             Node& parent) {
    const int number = static_cast<int>(type);
    if (number < 0 || number >= std::ssize(kBubbleFrames)) return nullptr;
    Ref<Sprite> bubble = Sprite::createWithSpriteFrameName(kBubbleFrames[number]);
    if (!bubble) return nullptr;
    bubble->setPosition(point);
    // Flipping mirrors the picture but not its anchor, so the anchor is mirrored by hand: 0.22
    // becomes 0.78, and the same spot of the drawing stays on `point`.
    bubble->setAnchorPoint({flip ? 1 - kBubbleAnchor.x : kBubbleAnchor.x, kBubbleAnchor.y});
    bubble->setScale(scale);
    bubble->setFlipX(flip);
    bubble->setOpacity(0);
    parent.addChild(bubble, kBubbleZOrder, number);
    return bubble;
}

void ComicLayer::fadeInBubble(Sprite* bubble, float delaySeconds) {
    if (!bubble) return;
    // The wanted scale is read before it is set to zero. The anchor tells which way the bubble
    // faces: an unflipped one (0.22) turns in from -180 degrees, a flipped one (0.78) from 180.
    const float scale = bubble->getScale();
    bubble->setScale(0);
    bubble->setRotation(bubble->getAnchorPoint().x < 0.5f ? -180 : 180);
    bubble->runAction(
        sequence(delay(delaySeconds), spawn(fadeIn(kBubblePopSeconds), easeBackOut(rotateTo(kBubblePopSeconds, 0)),
                                            easeBackOut(scaleTo(kBubblePopSeconds, scale)))));
}

// Three bubbles from second 2 start at 2, 2.2 and 2.4. The loop leaves 2.6; less the last gap and
// plus the pop, that gives 2.9. A bubble that could not be made takes up no time.
float ComicLayer::addSpeeches(const std::vector<Speech>& speeches, SpeechPlace place, float seconds) {
    const bool inWindow = place == SpeechPlace::Window;
    Node& parent = inWindow ? *spriteLayer_ : *background_;
    for (const Speech& speech : speeches) {
        const Point point = inWindow ? scaled(speech.point) : fromMiddleOf(parent, speech.point);
        const Ref<Sprite> bubble = createSpeechBubbleAt(point, 1, speech.type, speech.flip, parent);
        if (!bubble) continue;
        fadeInBubble(bubble, seconds);
        if (inWindow) fadeOutWithScene(bubble);
        seconds += kBubbleGapSeconds;
    }
    return seconds - kBubbleGapSeconds + kBubblePopSeconds;
}

Point ComicLayer::fromMiddleOf(const Node& node, Point offset) {
    return node.getContentSize().center() + scaled(offset);
}

Ref<Sprite> ComicLayer::addPicture(const std::string& frame, Node& parent, Point position, int z) {
    Ref<Sprite> picture = Sprite::createWithSpriteFrameName(frame);
    if (!picture) picture = Sprite::create();
    picture->setPosition(position);
    parent.addChild(picture, z);
    return picture;
}

Ref<Sprite> ComicLayer::addToBackground(const std::string& frame, Point offset, int z) {
    return addPicture(frame, *background_, fromMiddleOf(*background_, offset), z);
}

// The new picture is on stage before the exchange, with the same z order and so in front of the
// old one. The caller must remove what it gets back, which is null on the first call.
Ref<Sprite> ComicLayer::replaceBackground(const std::string& frame) {
    return std::exchange(background_, addPicture(frame, *spriteLayer_));
}

void ComicLayer::fitBackgroundToWindow() {
    const float height = background_->getContentSize().height;
    // An empty sprite has height 0 and would cause a division by zero. A picture 1280 high in a
    // window 640 high gives 0.5, which then applies to everything on the sprite layer.
    if (height > 0) spriteLayer_->setScale(winSize().height / height);
}

Ref<LayerColor> ComicLayer::addCover(int z) {
    Ref<LayerColor> cover = LayerColor::create(kInk);
    // Layers are placed by their lower left corner unless told otherwise; here the middle must lie
    // on the origin. The inverse scale then undoes the sprite layer's own, so 0.5 is met by 2.
    cover->ignoreAnchorPointForPosition(false);
    cover->setScale(1 / spriteLayer_->getScale());
    spriteLayer_->addChild(cover, z);
    return cover;
}

Point ComicLayer::bottomRightCorner(float inset) const {
    // The inset is added in window space and then converted, so the sprite layer's scale does not
    // change it on screen.
    return spriteLayer_->convertToNodeSpace(Point{winSize().width, 0} + scaled({-inset, inset}));
}

void ComicLayer::addText(const std::string& key, float width, TextAlignment alignment, Color3B colour, Point anchor,
                         Point position, float seconds) {
    const auto label = LabelBMFont::create(localized(key), Fonts::comicFont1(), width * typeDevice(), alignment);
    if (label) showText(*label, colour, anchor, position, seconds);
}

void ComicLayer::showText(Node& label, Color3B colour, Point anchor, Point position, float seconds) {
    label.setColor(colour);
    label.setAnchorPoint(anchor);
    label.setPosition(position);
    label.setOpacity(0);
    spriteLayer_->addChild(&label, kTextZOrder);
    label.runAction(sequence(delay(seconds), fadeIn(kFadeSeconds)));
    fadeOutWithScene(&label);
}

// The step is an action of the comic layer itself, so it goes when the layer is cleaned up.
// Turning the page does not cancel it.
void ComicLayer::after(float seconds, std::function<void()> step) {
    runAction(sequence(delay(seconds), call(std::move(step))));
}

void ComicLayer::readyAfter(float seconds) {
    after(seconds, [this] { makeReadyForNextScene(); });
}

void ComicLayer::continueAfter(float seconds) {
    after(seconds, [this] { transitionToNextScene(); });
}

bool ComicScene::initWithComic(ComicLayer& comic, NavigationProtocol* delegate) {
    addChild(LayerColor::create({0, 0, 0, 255}));
    comic_ = &comic;
    addChild(comic_, kComicZOrder);
    return comic.initWithDelegate(delegate);
}

}  // namespace ombrelast

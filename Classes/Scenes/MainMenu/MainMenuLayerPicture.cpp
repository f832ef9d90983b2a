// What the main menu shows, and how it leans with the device.

#include <algorithm>

#include "Classes/Application/Utils.h"
#include "Classes/Extensions/CCParallaxLayer.h"
#include "Classes/Scenes/MainMenu/MainMenuLayer.h"

namespace ombrelast {
namespace {

constexpr int kCinderKinds = 8;
constexpr int kCindersPerLayer = 2;
// Both the front picture's parallax ratio and the base from which the nearer cinders count up.
constexpr float kFrontRatio = 0.5f;
/// In units of gravity.
constexpr double kFullTilt = 0.1;

constexpr int kBannerZOrder = 3;
constexpr float kBannerMargin = 8;
constexpr float kBannerDropSeconds = 0.4f;

// For the medium display class.
constexpr float kCinderLayers = 20;
constexpr Point kMaxMoveOffset{450, 200};
constexpr float kStepPerTilt = 40;
constexpr float kButtonMargin = 20;

Ref<Layer> layerWith(Node* child) {
    Ref<Layer> layer = Layer::create();
    if (child) layer->addChild(child);
    return layer;
}

// The batch draws all its children from one texture, so the cinder frames have to be in that
// sheet. Without the sheet the loop is skipped and the layer stays empty, so the menu still opens.
// Scales run from half to full size: a random unit of 0.5 gives 0.75 of the largest scale.
Ref<Layer> createCinderLayer(const Rect& area, float largestScale) {
    const auto batch = SpriteBatchNode::create(Utils::getResourceCCZByResolutionDisplay("mainmenu.pvr.ccz"));
    for (int i = 0; batch && i < kCindersPerLayer; ++i) {
        const auto cinder = Sprite::createWithSpriteFrameName(format("cinder_0%d.png", randomBelow(kCinderKinds) + 1));
        if (!cinder) continue;
        cinder->setPosition(area.origin + area.size.at(1, 1).scaled(Point{randomUnit(), randomUnit()}));
        cinder->setRotation(randomUnit() * 360);
        cinder->setScale(largestScale * (1 + randomUnit()) / 2);
        batch->addChild(cinder);
    }
    return layerWith(batch);
}

/// The first reading that is not zero becomes the rest position.
float tiltFromRest(double reading, double& rest) {
    // Zero stands for a rest not yet taken, so a reading of exactly zero leaves it open. The
    // reading that sets the rest gives a tilt of 0. Later, with a rest of 0.3, a reading of 0.35
    // gives 0.05 and one of 0.6 is cut to 0.1.
    if (rest == 0) rest = reading;
    return static_cast<float>(std::clamp(reading - rest, -kFullTilt, kFullTilt));
}

}  // namespace

bool MainMenuLayer::loadWelcomeScreen() {
    background_ = Sprite::createWithSpriteFrameName("menu_BG.png");
    const Ref<Sprite> front = Sprite::createWithSpriteFrameName("menu_front.png");
    if (!background_ || !front) return false;

    const Size window = winSize();
    const float scale = window.height / background_->getContentSize().height;
    background_->setPosition(window.center());
    // The background is stretched on each axis to fill the window, while the front picture keeps
    // its proportions and is fitted to the height alone.
    background_->setScaleX(window.width / background_->getContentSize().width);
    background_->setScaleY(scale);
    front->setPosition(window.center());
    front->setScale(scale);

    const float s = typeDevice();
    const int cinderLayers = static_cast<int>(kCinderLayers * s);
    parallaxLayer_ = CCParallaxLayer::create(2 * cinderLayers + 3);
    parallaxLayer_->addLayer(layerWith(background_), 0);
    // Counting from 2 leaves out the ratios nearest to the background's 0. For a typeDevice() of 1
    // these layers run from 0.2 to 1.9, and those added after the front picture from 0.5 to 2.875.
    for (int i = 2; i < cinderLayers; ++i) {
        parallaxLayer_->addLayer(createCinderLayer({{0, 0}, window}, scale), static_cast<float>(i) / (10 * s));
    }
    parallaxLayer_->addLayer(layerWith(front), kFrontRatio, 0);
    // The nearest cinders travel so far that they must also lie beyond the window's edges.
    const Rect surroundings{window.at(-1, -1), Size{3 * window.width, 3 * window.height}};
    for (int i = 0; i < cinderLayers; ++i) {
        parallaxLayer_->addLayer(createCinderLayer(surroundings, scale), kFrontRatio + static_cast<float>(i) * s / 8);
    }
    parallaxLayer_->addLayer(createButtonsLayer(), 0);
    parallaxLayer_->setMaxMoveOffset(kMaxMoveOffset * s);
    addChild(parallaxLayer_);
    return true;
}

Ref<Layer> MainMenuLayer::createButtonsLayer() {
    const float margin = kButtonMargin * typeDevice();
    const auto options =
        MenuItemImage::create("icon_options_a.png", "icon_options_b.png", [this] { settingsButtonPressed(); });
    options->setAnchorPoint({0, 0});
    options->setPosition({margin, margin});

    const auto facebook =
        MenuItemImage::create("icon_facebook_a.png", "icon_facebook_b.png", [this] { faceBookButtonPressed(); });
    facebook->setAnchorPoint({0, 0.5f});
    // Measured from the options button, which must have its anchor and position by now.
    facebook->setPosition(Utils::getAnchoredPosition(options, {1, 0.5f}) + Point(margin, 0));

    const auto play = MenuItemImage::create("icon_play.png", "icon_play_b.png", [this] { playButtonPressed(); });
    play->setAnchorPoint({1, 0});
    play->setPosition({winSize().width - margin, margin});

    menu_ = Menu::create({options, facebook, play});
    // With the menu at the origin, the items' positions are window coordinates.
    menu_->setPosition({0, 0});
    return layerWith(menu_);
}

bool MainMenuLayer::showWelcomeWidget() {
    welcomeWidget_ = make<WelcomeWidget>();
    if (!welcomeWidget_->initWithDelegate(this)) return false;

    const float margin = std::trunc(kBannerMargin * Utils::getkIpadToIphoneFactor());
    const Point target{margin, winSize().height - margin};
    welcomeWidget_->setAnchorPoint({0, 1});
    // The banner starts one banner height above its target, so its bottom edge is where its top
    // edge will end. The easing overshoots a little before it settles.
    welcomeWidget_->setPosition(target + Point(0, welcomeWidget_->getContentSize().height));
    addChild(welcomeWidget_, kBannerZOrder);
    welcomeWidget_->runAction(easeBackOut(moveTo(kBannerDropSeconds, target)));
    return true;
}

// For a typeDevice() of 1 a reading asks for a step of at most 4 units on each axis, against the
// tilt: 0.05 from rest gives -2. The parallax layer is used unchecked, so readings may arrive only
// after loadWelcomeScreen has succeeded.
void MainMenuLayer::didAccelerate(const Acceleration& acceleration) {
    const Point tilt{tiltFromRest(acceleration.x, restTilt_.x), tiltFromRest(acceleration.y, restTilt_.y)};
    parallaxLayer_->moveBy(tilt * (-kStepPerTilt * typeDevice()));
}

}  // namespace ombrelast

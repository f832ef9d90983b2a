/*
 * Moves the credits column up a little each frame until its end, then waits and leaves for the map
 * or the options. A finger on the screen takes over from the automatic scroll and calls off a
 * pending exit. The back button and the timed exit share one closing routine that works only once.
 */
#include "Classes/Scenes/Credits/CreditsLayer.h"

#include <algorithm>

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Scenes/Options/SingleButtonMenu.h"

namespace ombrelast {
namespace {

/// Of the window's height.
constexpr float kScrollPerFrame = 0.003f;
constexpr float kLingerSeconds = 2;
constexpr int kBackButtonZOrder = 1000;

}  // namespace

bool CreditsLayer::initWithDelegate(NavigationProtocol* delegate) {
    delegate_ = delegate;
    sheets_.load("common");
    addBackdrop();
    scrollLayer_ = CreditsScrollLayer::create();
    if (!scrollLayer_) return false;
    addChild(scrollLayer_);
    addChild(createBackButtonMenu([this] { closeCredits(); }), kBackButtonZOrder);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void CreditsLayer::addBackdrop() {
    const Ref<Sprite> backdrop = Sprite::create(Utils::getResourceImageByResolutionDisplay("credits_backdrop.png"));
    if (!backdrop) return;
    backdrop->setPosition(winSize().center());
    backdrop->setScaleX(winSize().width / backdrop->getContentSize().width);
    backdrop->setScaleY(winSize().height / backdrop->getContentSize().height);
    addChild(backdrop);
}

void CreditsLayer::update(float /*dt*/) {
    if (activeTouch_) return;
    const float height = scrollLayer_->getPositionY();
    if (height < endOfScroll()) {
        // The step is per frame whatever the time passed, so a full window takes about 333 frames.
        if (scrollLayer_->getScrollingActive()) scrollLayer_->setPositionY(height + kScrollPerFrame * winSize().height);
    } else if (!exitAction_) {
        exitAction_ = runAction(sequence(delay(kLingerSeconds), call([this] { closeCredits(); })));
    }
}

void CreditsLayer::ccTouchesBegan(const Touches& touches) {
    if (activeTouch_ || touches.empty() || !scrollLayer_->getScrollingActive()) return;
    activeTouch_ = touches.front();
    heightAtDragStart_ = scrollLayer_->getPositionY();
    // Forgetting the stopped action lets update() start the full two-second wait afresh once the
    // finger is lifted at the end.
    if (exitAction_) stopAction(std::exchange(exitAction_, nullptr));
}

void CreditsLayer::ccTouchesMoved(const Touches& /*touches*/) {
    if (!activeTouch_) return;
    const float dragged = activeTouch_->getLocation().y - activeTouch_->getStartLocation().y;
    // From a height of 300, a finger 50 points above its start puts the column at 350, within the
    // ends of the scroll.
    scrollLayer_->setPositionY(std::clamp(heightAtDragStart_ + dragged, 0.0f, endOfScroll()));
}

void CreditsLayer::ccTouchesEnded(const Touches& /*touches*/) {
    activeTouch_.reset();
}

void CreditsLayer::closeCredits() {
    // The second caller, button or timer, returns here, so the scene is left once.
    if (std::exchange(closed_, true)) return;
    SoundManager::playEffect("button_back.mp3");
    if (!delegate_) return;
    if (returnToMap_) {
        delegate_->showPlayMenuWithLoadingScreen();
    } else {
        delegate_->sceneSettingButtonPressed(this);
    }
}

}  // namespace ombrelast

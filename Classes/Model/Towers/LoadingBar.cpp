/*
 * Shows a background sprite with a second sprite on top, whose visible width grows with the time
 * elapsed. Creation loads both pictures and starts the per-frame update, which widens the fill
 * until the loading time is reached and then takes the bar off its parent.
 */
#include "Classes/Model/Towers/LoadingBar.h"

#include "Classes/Application/Utils.h"

namespace ombrelast {

namespace {

// At a device scale of 1.
constexpr float kHeightAboveSpot = 90;
constexpr float kFrameWidth = 4;

std::string picture(const std::string& name) {
    return Utils::getResourceImageByResolutionDisplay("Images/Game/Misc/" + name);
}

}  // namespace

Ref<LoadingBar> LoadingBar::createLoadingBar(float seconds, Point spot) {
    Ref<LoadingBar> bar = make<LoadingBar>();
    return bar->initWithLoadingTime(seconds, spot) ? bar : nullptr;
}

bool LoadingBar::initWithLoadingTime(float seconds, Point spot) {
    if (!initWithFile(picture("construction_bar_bck.png"))) return false;
    setPosition(spot + Point(0, kHeightAboveSpot * typeDevice()));
    loadingTime_ = seconds;
    return prepareForUpdate();
}

bool LoadingBar::prepareForUpdate() {
    progress_ = Sprite::create(picture("construction_bar.png"));
    if (!progress_) return false;
    // Anchored at its left edge, so that a wider texture rectangle grows to the right.
    progress_->setAnchorPoint({0, 0.5f});
    progress_->setPosition({typeDevice(), getContentSize().height / 2});
    setFill(0);
    addChild(progress_);
    scheduleUpdate();
    return true;
}

void LoadingBar::setFill(float fraction) {
    Rect shown = progress_->getTextureRect();
    // At a device scale of 2, a background 64 wide and half filled shows (64 - 8) * 0.5 = 28.
    shown.size.width = (getContentSize().width - kFrameWidth * typeDevice()) * fraction;
    progress_->setTextureRect(shown);
}

void LoadingBar::update(float dt) {
    // Removal waits for the update after the one that fills the bar, so the full bar stays up for
    // a frame.
    if (done_) return removeFromParent();
    elapsed_ += dt;
    done_ = elapsed_ >= loadingTime_;
    // Testing `done_` first caps an overshoot at 1 and avoids dividing by a loading time of 0.
    setFill(done_ ? 1 : elapsed_ / loadingTime_);
}

}  // namespace ombrelast

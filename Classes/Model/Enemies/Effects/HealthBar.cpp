/*
 * Shows hit points as a fill sprite laid over a background picture, starting hidden and full.
 * Updates cut the fill to a share of the background's width.
 */
#include "Classes/Model/Enemies/Effects/HealthBar.h"

#include <algorithm>
#include "Classes/Application/Utils.h"

namespace ombrelast {
namespace {

std::string picturePath(std::string_view name) {
    return Utils::configPath("Images/Game/Enemies/" + Utils::getResourceImageByResolutionDisplay(name));
}

}  // namespace

Ref<HealthBar> HealthBar::createHealthBarWithPosition(Point position) {
    Ref<HealthBar> bar = make<HealthBar>();
    return bar->initWithPosition(position) ? bar : nullptr;
}

bool HealthBar::initWithPosition(Point position) {
    if (!initWithFile(picturePath("health_bar_bck.png"))) return false;
    setPosition(position);
    setVisible(false);
    return setupHealthBar();
}

bool HealthBar::setupHealthBar() {
    fill_ = Sprite::create(picturePath("health_bar.png"));
    if (!fill_) return false;
    // Anchored at its left edge, the fill keeps its start and loses length on the right.
    fill_->setAnchorPoint({0, 0.5f});
    fill_->setPosition(getContentSize().at(0, 0.5f));
    setFillWidth(getContentSize().width);
    addChild(fill_);
    return true;
}

void HealthBar::updateHealtBarWithFloat(float fraction) {
    // Only a fraction of exactly 1 hides the bar. The width is clamped, so -0.2 shows an empty
    // bar.
    setVisible(fraction != 1);
    setFillWidth(std::clamp(fraction, 0.0f, 1.0f) * getContentSize().width);
}

// Narrows the visible part of the texture instead of scaling, so the picture is not squeezed.
void HealthBar::setFillWidth(float width) {
    Rect shown = fill_->getTextureRect();
    shown.size.width = width;
    fill_->setTextureRect(shown);
}

}  // namespace ombrelast

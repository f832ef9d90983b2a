/*
 * Keeps a shadow under an animated sprite and makes the two act as one. getPosition and
 * setPosition speak of the ground point, which lies lift() below the body's anchor. The shadow
 * hangs on the same parent and not on the sprite, so the overrides here pass changes on by hand,
 * and updateShadow works out its scale and place anew when the scale, the anchor or the distance
 * changes.
 */
#include "Classes/Extensions/Sprites/RSShadowedSprite.h"

#include "Classes/Application/Utils.h"

namespace ombrelast {
namespace {

constexpr float kShadowFrameSeconds = 1.0f / 6;

/// Design units in one unit of the smallest display class, at a sprite's scale.
double smallUnit(float scale) {
    return 2.0 * typeDevice() * scale;
}

}  // namespace

RSShadowedSprite::~RSShadowedSprite() {
    // The parent holds the shadow as a child of its own, so it would stay on the screen after the
    // sprite.
    if (shadow_) shadow_->removeFromParent();
}

Ref<Sprite> RSShadowedSprite::createShadowWithSpriteFrameName(const std::string& frameName) {
    if (!frameName.empty()) return Sprite::createWithSpriteFrameName(frameName);
    const auto shadow = RSAnimatedSprite::createWithPlist("animated_shadow.plist");
    if (!shadow) return nullptr;
    shadow->addAnimationWithName("idle", kShadowFrameSeconds, "01-04");
    shadow->animateByName("idle");
    return shadow;
}

void RSShadowedSprite::setupShadowWithDistanceY(int distance, int offsetX, float shadowScale,
                                                const std::string& frameName) {
    shadowDistanceY_ = static_cast<int>(distance * smallUnit(getScaleY()));
    shadowOffsetX_ = static_cast<int>(offsetX * smallUnit(getScaleX()));
    shadowScale_ = shadowScale;
    if (!shadow_) {
        shadow_ = createShadowWithSpriteFrameName(frameName);
        addShadowToParent();
    }
    updateShadow();
}

void RSShadowedSprite::addShadowToParent() {
    // At setup the sprite may have no parent yet, so onEnter tries again; the check on the
    // shadow's own parent keeps it from being added twice.
    if (shadow_ && !shadow_->getParent() && getParent()) getParent()->addChild(shadow_, getZOrder() - 1);
}

void RSShadowedSprite::onEnter() {
    RSAnimatedSprite::onEnter();
    addShadowToParent();
}

void RSShadowedSprite::removeShadow() {
    if (!shadow_) return;
    std::exchange(shadow_, nullptr)->removeFromParent();
    // A distance of zero makes lift() zero, so the body stays put and its own position becomes the
    // ground point.
    shadowDistanceY_ = 0;
    shadowOffsetX_ = 0;
    shadowScale_ = 0;
}

void RSShadowedSprite::updateShadow() {
    if (!shadow_) return;
    // Puts the shadow the scaled distance below the body's bottom edge, whatever the anchor. At
    // scale 1, anchor 0.5, height 40 and distance 20, a body at 100 has its ground point at 90 and
    // its bottom at 80; the drop is 30, so the shadow lies at 60.
    const float drop =
        (getContentSize().height + static_cast<float>(shadowDistanceY_)) * getScaleY() * getAnchorPoint().y;
    shadow_->setScale(shadowScale_ * getScaleY());
    shadow_->setPosition(RSShadowedSprite::getPosition() +
                         Point(static_cast<float>(shadowOffsetX_) * getScaleX(), -drop));
}

void RSShadowedSprite::setShadowDistanceY(int distance) {
    // Read before the distance changes, since lift() changes with it. updateShadow lines the
    // shadow up with the shifted ground point, then setPosition moves both back.
    const Point ground = getPosition();
    shadowDistanceY_ = static_cast<int>(distance * smallUnit(getScaleY()));
    updateShadow();
    setPosition(ground);
}

int RSShadowedSprite::shadowDistanceYInPoints() const {
    return getScaleY() == 0 ? 0 : static_cast<int>(shadowDistanceY_ / smallUnit(getScaleY()));
}

Point RSShadowedSprite::anchoredPosition(Point anchor) const {
    const Size size = getContentSize();
    const Point extent{size.width * getScaleX(), size.height + static_cast<float>(shadowDistanceY_) * getScaleY()};
    return getBodyPosition() + (anchor - getAnchorPoint()).scaled(extent);
}

Point RSShadowedSprite::shadowOffsetFromAnchorPoint(Point anchor) const {
    return shadow_ ? anchoredPosition(anchor) - shadow_->getPosition() : Point();
}

void RSShadowedSprite::setPosition(Point ground) {
    // The shadow moves by the same step as the ground point, which must be worked out before the
    // body moves.
    if (shadow_) shadow_->setPosition(shadow_->getPosition() + ground - RSShadowedSprite::getPosition());
    RSAnimatedSprite::setPosition(ground + lift());
}

void RSShadowedSprite::moveBy(Point delta) {
    RSShadowedSprite::setPosition(RSShadowedSprite::getPosition() + delta);
}

Rect RSShadowedSprite::boundingBox() const {
    Rect box = RSAnimatedSprite::boundingBox();
    if (shadow_) {
        box.origin.y -= static_cast<float>(shadowDistanceY_);
        box.size.height += static_cast<float>(shadowDistanceY_);
    }
    return box;
}

void RSShadowedSprite::setZOrder(int z) {
    if (shadow_) shadow_->setZOrder(z - 1);
    RSAnimatedSprite::setZOrder(z);
}

void RSShadowedSprite::setScale(float scale) {
    // updateShadow reads the new scale, so the base has to store it first.
    RSAnimatedSprite::setScale(scale);
    updateShadow();
}

void RSShadowedSprite::setAnchorPoint(Point anchor) {
    RSAnimatedSprite::setAnchorPoint(anchor);
    updateShadow();
}

void RSShadowedSprite::setVisible(bool visible) {
    if (shadow_) shadow_->setVisible(visible);
    RSAnimatedSprite::setVisible(visible);
}

void RSShadowedSprite::setOpacity(int opacity) {
    if (shadow_) shadow_->setOpacity(opacity);
    RSAnimatedSprite::setOpacity(opacity);
}

void RSShadowedSprite::setColor(Color3B color) {
    if (shadow_) shadow_->setColor(color);
    RSAnimatedSprite::setColor(color);
}

void RSShadowedSprite::pauseSchedulerAndActions() {
    if (shadow_) shadow_->pauseSchedulerAndActions();
    RSAnimatedSprite::pauseSchedulerAndActions();
}

void RSShadowedSprite::resumeSchedulerAndActions() {
    if (shadow_) shadow_->resumeSchedulerAndActions();
    RSAnimatedSprite::resumeSchedulerAndActions();
}

void RSShadowedSprite::removeFromParentAndCleanup(bool cleanup) {
    // The shadow goes first, because the parent may hold the last reference to the sprite. shadow_
    // is kept, so onEnter can add it to the next parent.
    if (shadow_) shadow_->removeFromParentAndCleanup(cleanup);
    RSAnimatedSprite::removeFromParentAndCleanup(cleanup);
}

}  // namespace ombrelast

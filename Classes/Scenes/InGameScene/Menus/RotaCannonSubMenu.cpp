/*
 * Draws the cannon's ring around the mothership and turns finger movements into a bearing. The
 * ship holds that bearing: touches write it there, and updateAngleFromMothership() reads it back
 * to redraw the ring and the arrow. A touch has to be accepted and tracked by ccTouchBegan()
 * before its moves and its end count. Letting go starts a countdown to close(), which plays the
 * closing animation and then removes the node. While the aiming tip is up, neither the countdown
 * nor a tap closes the ring.
 */
#include "Classes/Scenes/InGameScene/Menus/RotaCannonSubMenu.h"

#include "Classes/Application/Utils.h"
#include "Classes/Extensions/Sprites/CSSquishySprite.h"
#include "Classes/Extensions/Widgets/EllipticalAreaNode.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

constexpr int kBandVertexCount = 24;
constexpr float kInnerRadius = 80;
constexpr float kArrowLift = 25;

constexpr float kFadeSeconds = 0.25f;
constexpr float kIdleSeconds = 1;
constexpr int kIdleCloseTag = 1111;
constexpr float kTapSeconds = 0.1f;
constexpr float kTapDistance = 5;

// The bearings between which the guided step wants the cannon.
constexpr float kTaughtBearingFrom = 300;
constexpr float kTaughtBearingTo = 350;

// fmod keeps the sign of its argument, so 360 is added before the second pass: -30 becomes 330,
// and 725 becomes 5, then 365, then 5 again.
float asBearing(float degrees) {
    return std::fmod(std::fmod(degrees, 360.0f) + 360, 360.0f);
}

}  // namespace

Ref<RotaCannonSubMenu> RotaCannonSubMenu::createRotaCannonSubMenu() {
    auto menu = make<RotaCannonSubMenu>();
    if (!menu->init()) return nullptr;
    return menu;
}

bool RotaCannonSubMenu::init() {
    scene_ = GameLogic::sharedLogic().getMapScene();
    ship_ = GameLogic::sharedLogic().getMothership();
    if (!scene_ || !ship_) return false;
    arrow_ = CSSquishySprite::createCSSquishySprite("rotaCannon.png");
    if (!arrow_) return false;

    // Twice the radius with a centred anchor puts the anchor point at the ring's centre, from
    // which touch distances and angles are measured.
    setContentSize(Size(2, 2) * cannonRadius());
    setAnchorPoint({0.5f, 0.5f});
    setPosition(ship_->triggerPosition());

    ring_ = EllipticalAreaNode::createWithVertexCount(kBandVertexCount);
    ring_->setBorderColour({0.459f, 0.82f, 0.957f, 0.9f});
    ring_->setColour({1, 1, 1, 0.5f});
    ring_->setBorderWidth(1.3f);
    ring_->setPosition(getContentSize().center());
    addChild(ring_);

    // The arrow belongs to the ship, so its place is given in the ship's space; z -1 draws it
    // behind the ship.
    arrow_->setPosition(ship_->getAnchorPointInPoints() + Point(0, kArrowLift * typeDevice()));
    ship_->addChild(arrow_, -1);

    updateAngleFromMothership();
    fadeIn();
    allowZooming(false);
    return true;
}

float RotaCannonSubMenu::cannonRadius() const {
    return ship_ ? ship_->triggerRange() : 0;
}

void RotaCannonSubMenu::updateAngleFromMothership() {
    if (!ship_) return;
    constexpr auto kSquash = static_cast<float>(kRangeAspect);
    const float outer = cannonRadius();
    const float inner = kInnerRadius * typeDevice();
    const float bearing = ship_->getRotaCannonAngle();
    ring_->setCenter({0, 0}, outer, outer * kSquash, inner, inner * kSquash, ship_->triggerAngle(), bearing);
    arrow_->setRotation(bearing);
}

void RotaCannonSubMenu::fadeIn() {
    setOpacity(0);
    runAction(fadeTo(kFadeSeconds, 255));
    ring_->setScale(0);
    ring_->runAction(easeBackOut(scaleTo(kFadeSeconds, 1)));
    arrow_->setOpacity(0);
    arrow_->runAction(fadeTo(kFadeSeconds, 255));
    scheduleFadeOut();
}

void RotaCannonSubMenu::scheduleFadeOut() {
    if (isTeachingToAim()) return;
    // Only one countdown may run, or an older one would close the ring too soon after a newer
    // touch.
    stopActionByTag(kIdleCloseTag);
    runAction(tagged(kIdleCloseTag, sequence(delay(kIdleSeconds), call([this] { close(); }))));
}

void RotaCannonSubMenu::close() {
    // Only the first call gets through, so the animations and the scene's notice happen once
    // however many causes to close coincide.
    if (std::exchange(closing_, true)) return;
    ring_->runAction(easeBackIn(scaleTo(kFadeSeconds, 0)));
    runAction(sequence(fadeTo(kFadeSeconds, 0), removeSelf()));
    // The arrow is no child of this node and gets nothing from its fade, so it needs its own.
    arrow_->runAction(spawn(easeBackIn(scaleTo(kFadeSeconds, 0)), fadeTo(kFadeSeconds, 0)));
    if (scene_) scene_->rotaCannonMenuClosing(*this);
}

void RotaCannonSubMenu::onEnter() {
    ColorNode::onEnter();
    // The final false leaves touches unswallowed, so other delegates receive them too.
    TouchDispatcher::shared().addTargetedDelegate(this, 0, false);
}

void RotaCannonSubMenu::onExit() {
    TouchDispatcher::shared().removeDelegate(this);
    // The ship would keep the arrow after the ring has gone.
    arrow_->removeFromParent();
    // The next ring may have opened while this one faded.
    if (scene_ && !scene_->getRotaCannonMenu()) allowZooming(true);
    ColorNode::onExit();
}

void RotaCannonSubMenu::allowZooming(bool allow) {
    if (scene_ && scene_->getMapLayer()) scene_->getMapLayer()->setAllowZoomingAndScaling(allow);
}

float RotaCannonSubMenu::getTouchAngle(const Touch& touch) const {
    // The arm runs from the ring's centre to the finger; a finger straight to the right of it
    // gives 90.
    const Point arm = convertToNodeSpace(touch.getLocation()) - getAnchorPointInPoints();
    return asBearing(toDegrees(arm.angleTo({0, 1})));
}

bool RotaCannonSubMenu::ccTouchBegan(Touch& touch) {
    touchActive_ = true;
    if (closing_) return false;
    allowZooming(false);
    tapTimedOut_ = false;
    // Until this timer fires, a touch from the ship turns the cannon by relative movement, like
    // any other; afterwards the cannon points at the finger.
    if (openedByShipTouch_) scheduleOnce(&RotaCannonSubMenu::tapTimeOut, kTapSeconds);

    // The end of a touch that was only passed on goes unreported when it is cancelled, or joined by another.
    std::erase(touches_, nullptr);
    // A second finger closes the ring and gives zooming back to the map. During the aiming lesson
    // it is accepted but not tracked, so its moves and its end are ignored.
    if (!touches_.empty()) {
        if (isTeachingToAim()) {
            openedByShipTouch_ = false;
            return true;
        }
        close();
        allowZooming(true);
    } else {
        dragTotal_ = 0;
        touchStart_ = convertToNodeSpace(touch.getLocation());
        lastTouchAngle_ = getTouchAngle(touch);
        stopActionByTag(kIdleCloseTag);
        // The limit is a circle of the full radius, not the flattened ellipse that is drawn. The
        // lesson keeps the ring open even for touches beyond it.
        if (touchStart_.distance(getAnchorPointInPoints()) > cannonRadius() && !isTeachingToAim()) {
            close();
            return false;
        }
    }
    touches_.emplace_back(&touch);
    return true;
}

void RotaCannonSubMenu::ccTouchMoved(Touch& touch) {
    if (!touchAllowed_ || closing_ || !ship_ || !Utils::contains(touches_, &touch)) return;
    const float bearing = getTouchAngle(touch);
    if (openedByShipTouch_ && tapTimedOut_) {
        ship_->setRotaCannonAngle(bearing);
    } else {
        // Each move adds the whole distance from the start, not the last step: points 2 and then 4
        // away make 6, which is past kTapDistance.
        dragTotal_ += touchStart_.distance(convertToNodeSpace(touch.getLocation()));
        // Only the change since the last move is added, and asBearing() absorbs the jump at the
        // top: with the cannon at 100 and the finger going from 355 to 5, 100 + 5 - 355 is -250,
        // which becomes 110.
        ship_->setRotaCannonAngle(asBearing(ship_->getRotaCannonAngle() + bearing - lastTouchAngle_));
    }
    updateAngleFromMothership();
    lastTouchAngle_ = bearing;
}

bool RotaCannonSubMenu::forget(const Touch& touch) {
    // Nothing erased means that the touch was never accepted or is already dealt with, and the
    // callers then leave everything as it is.
    if (std::erase(touches_, &touch) == 0) return false;
    touchActive_ = false;
    tapTimedOut_ = false;
    return true;
}

void RotaCannonSubMenu::ccTouchEnded(Touch& touch) {
    if (!forget(touch)) return;
    // The exchange stands first so that the flag is cleared whatever the drag came to. A touch
    // from the ship never counts as a plain tap.
    if (std::exchange(openedByShipTouch_, false) || dragTotal_ >= kTapDistance) {
        checkTutorialComplete();
    } else if (!isTeachingToAim()) {
        return close();  // a plain tap
    }
    scheduleFadeOut();
}

void RotaCannonSubMenu::endShipTouch(Touch* touch) {
    if (touch) ccTouchEnded(*touch);
    // Cleared after ccTouchEnded(), which still has to read it; this also covers a null or
    // untracked touch.
    openedByShipTouch_ = false;
}

void RotaCannonSubMenu::ccTouchCancelled(Touch& touch) {
    if (!forget(touch)) return;
    openedByShipTouch_ = false;
    scheduleFadeOut();
}

bool RotaCannonSubMenu::isTeachingToAim() const {
    return scene_ && scene_->getToolTips().isUp(ToolTip::toolTipRotaCannonAim);
}

void RotaCannonSubMenu::checkTutorialComplete() {
    if (!isTeachingToAim() || !ship_) return;
    const float bearing = ship_->getRotaCannonAngle();
    // Both ends are excluded: 301 passes, 300 and 350 do not.
    if (bearing <= kTaughtBearingFrom || bearing >= kTaughtBearingTo) return;
    scene_->getToolTips().hide(ToolTip::toolTipRotaCannonAim);
    scene_->tutorialPause(false);
}

}  // namespace ombrelast

/*
 * Turns touches into dragging, pinching, clicks and timed scrolling. The touch handlers keep the
 * fingers that are down in touches_, in order of arrival: the first two pinch, a lone one drags.
 * What takes time is left to update, which scrolls near the edges in Frame mode and coasts after
 * the last finger lifts in Sheet mode. All of them share touchDistance_, the path covered since
 * the first finger landed, whose comparison with maxTouchDistanceToClick_ tells a click from a
 * move.
 */
#include <limits>

#include "Classes/Extensions/CCLayerPanZoom.h"

namespace ombrelast {
namespace {

constexpr float kEdgeScrollDelaySeconds = 0.5f;
constexpr std::size_t kPointHistoryLength = 4;
// Applied once per call to coast, whatever dt is: a speed of 1000 becomes 700, 490, 343 and so on,
// and falls below the stop speed on the seventh call.
constexpr float kCoastingDecayPerFrame = 0.7f;
/// Points per second below which coasting ends.
constexpr float kCoastingStopSpeed = 100;

// Relies on the enum's order: the corners must stay declared from TopLeft on, after None and the
// four sides.
bool isCorner(PanZoomFrameEdge edge) {
    return edge >= PanZoomFrameEdge::TopLeft;
}

}  // namespace

void CCLayerPanZoom::setTouchEnabled(bool enabled) {
    // Setting the same value again must not drop the fingers of a gesture in progress; only a real
    // change clears them.
    if (enabled == isTouchEnabled()) return;
    Layer::setTouchEnabled(enabled);
    touches_.clear();
    touchDistance_ = 0;
}

void CCLayerPanZoom::ccTouchesBegan(const Touches& touches) {
    for (const auto& touch : touches) {
        // A finger's id is used again only after it was lifted, even if that went unreported here.
        std::erase_if(touches_, [&](const Ref<Touch>& old) { return old->getID() == touch->getID(); });
        // Only the first finger starts a new distance. One that joins later keeps the sum, so a
        // drag cannot turn back into a click.
        if (touches_.empty()) touchDistance_ = 0;
        touches_.push_back(touch);
    }
    // A second finger stops the edge scrolling clock, and lifting it does not start the clock
    // again; that takes a new lone finger.
    loneFingerSeconds_.reset();
    if (touches_.size() != 1) return;
    moveBeganReported_ = false;
    loneFingerSeconds_ = 0;
    if (delegate_) delegate_->layerPanZoomMouseDownAtPosition(*this, convertToNodeSpace(touches_[0]->getLocation()));
}

void CCLayerPanZoom::ccTouchesMoved(const Touches& touches) {
    if (!allowZoomingAndScaling_ || touchMovesLocked_ || touches.empty()) return;
    if (touches_.size() >= 2) {
        pinch(*touches_[0], *touches_[1]);
    } else {
        // A move can arrive for a finger that is not in touches_, for instance after
        // setTouchEnabled cleared the list. The event's own touch is used then.
        drag(touches_.empty() ? *touches[0] : *touches_[0]);
    }
}

void CCLayerPanZoom::drag(const Touch& finger) {
    if (mode_ == CCLayerPanZoomMode::Sheet) setPosition(getPosition() + finger.getDelta());
    // Sums the path, not the displacement: 30 points out and 30 back count as 60, so a finger that
    // returns to its start can still have moved too far for a click.
    touchDistance_ += finger.getDelta().length();
    if (mode_ != CCLayerPanZoomMode::Frame || touchDistance_ <= maxTouchDistanceToClick_) return;
    // The flag is set even without a delegate, so the start of a move is reported at most once
    // until another lone finger lands.
    if (!std::exchange(moveBeganReported_, true) && delegate_) {
        delegate_->layerPanZoomTouchMoveBeganAtPosition(*this, finger.getPreviousLocation());
    }
}

void CCLayerPanZoom::pinch(const Touch& first, const Touch& second) {
    const Point middle = first.getLocation().midpoint(second.getLocation());
    const Point previousMiddle = first.getPreviousLocation().midpoint(second.getPreviousLocation());
    const float spread = first.getLocation().distance(second.getLocation());
    const float previousSpread = first.getPreviousLocation().distance(second.getPreviousLocation());
    const bool rubbery = rubberEffectRatio_ != Point();

    const float oldScale = getScale();
    // Fingers that were at the same point give no ratio to scale by. Otherwise the scale follows
    // the spread: from 100 to 150 points, a scale of 1 becomes 1.5.
    if (previousSpread > 0) setScale(oldScale * spread / previousSpread);
    if (!rubbery && getScale() < minPossibleScale()) setScale(minPossibleScale());
    if (getScale() != oldScale) {
        // Keeps the point between the fingers in place.
        zooming_ = rubbery;
        setPosition(getPosition() - (convertToNodeSpace(middle) - getAnchorPointInPoints()) * (getScale() - oldScale));
        zooming_ = false;
    }
    if (middle != previousMiddle) setPosition(getPosition() + middle - previousMiddle);
    // Infinity survives any later addition, so the finger left over from a pinch cannot end as a
    // click. It lasts until touches_ is empty.
    touchDistance_ = std::numeric_limits<float>::infinity();
}

void CCLayerPanZoom::ccTouchesEnded(const Touches& touches) {
    loneFingerSeconds_.reset();
    // Must come before forget, which would remove the finger whose location is reported. A
    // distance of exactly maxTouchDistanceToClick_ counts neither as a click here nor as a move in
    // drag.
    if (touchDistance_ < maxTouchDistanceToClick_ && delegate_ && touches_.size() == 1) {
        const Point location = touches_[0]->getLocation();
        delegate_->layerPanZoomClickedAtPoint(*this, convertToNodeSpace(location), 1, location);
    }
    forget(touches);
    if (!touches_.empty()) return;
    if (intertialScrollingEnabled_) {
        inertiaPending_ = true;
    } else {
        scrollToBounds(true);
    }
}

void CCLayerPanZoom::ccTouchesCancelled(const Touches& touches) {
    forget(touches);
}

void CCLayerPanZoom::forget(const Touches& touches) {
    for (const auto& touch : touches) std::erase(touches_, touch.get());
    if (touches_.empty()) touchDistance_ = 0;
}

void CCLayerPanZoom::update(float dt) {
    if (touches_.empty() && mode_ == CCLayerPanZoomMode::Sheet && intertialScrollingEnabled_ && inertiaPending_)
        coast(dt);
    // Coasting above needs no finger; everything below needs exactly one.
    if (touches_.size() != 1) return;
    reportTouchPosition();

    const Point location = touches_[0]->getLocation();
    if (mode_ != CCLayerPanZoomMode::Frame || !loneFingerSeconds_) return;
    *loneFingerSeconds_ += dt;
    // The time runs from the finger's landing, not from its arrival at the edge, so a long drag
    // scrolls as soon as it gets there.
    if (touchDistance_ > maxTouchDistanceToClick_ && *loneFingerSeconds_ > kEdgeScrollDelaySeconds) {
        setPosition(getPosition() + Point(horSpeedWithPosition(location), vertSpeedWithPosition(location)) * dt);
    }
}

void CCLayerPanZoom::reportTouchPosition() {
    if (touches_.size() != 1) return;
    const Ref<Touch> finger = touches_[0];
    const Point inLayer = convertToNodeSpace(finger->getLocation());
    // Compared in the layer's own coordinates, so a finger held still is reported again when the
    // layer moves under it.
    if (std::exchange(lastTouchPosition_, inLayer) != inLayer && delegate_)
        delegate_->layerPanZoomTouchPositionUpdated(*this, *finger);
}

void CCLayerPanZoom::coast(float dt) {
    setPositionY(getPositionY() - dt * currentSpeed_);
    currentSpeed_ *= kCoastingDecayPerFrame;
    // A slow release still takes one step before the layer is sent back to its bounds.
    if (std::abs(currentSpeed_) >= kCoastingStopSpeed) return;
    currentSpeed_ = 0;
    inertiaPending_ = false;
    scrollToBounds(true);
}

void CCLayerPanZoom::addNewTouchToArray(Point point) {
    constexpr float kSamplesPerSecond = 100;
    pointHistory_.insert(pointHistory_.begin(), point);
    // Drops the oldest sample, or fills a short history with this point, so the first sample gives
    // a speed of 0.
    pointHistory_.resize(kPointHistoryLength, point);
    // Oldest minus newest over three intervals, taking samples to be 1/100 s apart: y going from
    // 100 to 130 gives (100 - 130) / 3 * 100 = -1000. Upward movement is thus negative, which is
    // why coast subtracts the speed.
    const float speed = (pointHistory_.back().y - point.y) / (kPointHistoryLength - 1) * kSamplesPerSecond;
    currentSpeed_ = std::clamp(speed, -maxSpeed_, maxSpeed_);
}

// Where margins overlap, left wins over right. Bottom wins over top in the corners, but top over
// bottom between them.
PanZoomFrameEdge CCLayerPanZoom::frameEdgeWithPoint(Point worldPoint) const {
    using enum PanZoomFrameEdge;
    const bool left = worldPoint.x <= panBounds_.minX() + margins_.left;
    const bool right = worldPoint.x >= panBounds_.maxX() - margins_.right;
    const bool bottom = worldPoint.y <= panBounds_.minY() + margins_.bottom;
    const bool top = worldPoint.y >= panBounds_.maxY() - margins_.top;
    if (left) return bottom ? BottomLeft : top ? TopLeft : Left;
    if (right) return bottom ? BottomRight : top ? TopRight : Right;
    return top ? Top : bottom ? Bottom : None;
}

// Grows linearly with depth from minSpeed_ at the margin's inner border to maxSpeed_ at the
// bounds. With speeds 100 to 1000 and a margin of 50, a depth of 25 gives 550, but about 418 in a
// corner, where both axes move at once.
float CCLayerPanZoom::edgeSpeed(float depth, float margin, bool inCorner) const {
    return minSpeed_ + (maxSpeed_ - minSpeed_) * depth / (inCorner ? margin * std::numbers::sqrt2_v<float> : margin);
}

// Positive at the left and negative at the right: the layer moves away from the edge the finger is
// at, bringing in what lies beyond it. vertSpeedWithPosition does the same with bottom and top.
float CCLayerPanZoom::horSpeedWithPosition(Point worldPoint) const {
    using enum PanZoomFrameEdge;
    const PanZoomFrameEdge edge = frameEdgeWithPoint(worldPoint);
    if (edge == Left || edge == TopLeft || edge == BottomLeft) {
        return edgeSpeed(panBounds_.minX() + margins_.left - worldPoint.x, margins_.left, isCorner(edge));
    }
    if (edge == Right || edge == TopRight || edge == BottomRight) {
        return -edgeSpeed(worldPoint.x - panBounds_.maxX() + margins_.right, margins_.right, isCorner(edge));
    }
    return 0;
}

float CCLayerPanZoom::vertSpeedWithPosition(Point worldPoint) const {
    using enum PanZoomFrameEdge;
    const PanZoomFrameEdge edge = frameEdgeWithPoint(worldPoint);
    if (edge == Bottom || edge == BottomLeft || edge == BottomRight) {
        return edgeSpeed(panBounds_.minY() + margins_.bottom - worldPoint.y, margins_.bottom, isCorner(edge));
    }
    if (edge == Top || edge == TopLeft || edge == TopRight) {
        return -edgeSpeed(worldPoint.y - panBounds_.maxY() + margins_.top, margins_.top, isCorner(edge));
    }
    return 0;
}

}  // namespace ombrelast

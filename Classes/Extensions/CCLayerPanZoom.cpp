/*
 * Keeps scaled content over the pan bounds and shows its vertical place on a scroll bar. Scale and
 * position changes pass through two clamping setters; the position setter corrects axes without a
 * rubber effect and then refreshes the bar. A change of scale does not correct the position, so
 * the position has to be set again afterwards. Axes with a rubber effect may leave gaps, which the
 * recovery code measures and closes.
 */
#include "Classes/Extensions/CCLayerPanZoom.h"

// Bounds, recovery and the scroll bar. The fingers are in CCLayerPanZoomGestures.cpp.

namespace ombrelast {
namespace {

constexpr float kScrollToPointSeconds = 0.1f;
/// The least that the scroll bar's thumb is squashed to when the content is pulled past an end.
constexpr float kThumbSquashLimit = 0.5f;

// An overlap counts as 0, and so does a gap under half a point, so rounding errors do not start a
// recovery.
float gap(float distance) {
    return std::round(std::max(distance, 0.0f));
}

/// The shift that makes the span `low`..`high` cover the bounds. One that is too short meets their high side.
float shiftToCover(float low, float high, float boundsLow, float boundsHigh) {
    // With bounds 0 to 100, a span 20 to 150 shifts by -20, a span -80 to 70 by 30, and a covering
    // span -20 to 130 by 0. The short span 10 to 60 shifts by 40, to end at 100.
    return std::max(std::min(boundsLow - low, 0.0f), boundsHigh - high);
}

}  // namespace

CCLayerPanZoom::CCLayerPanZoom() {
    Layer::setTouchEnabled(true);
    Layer::setAnchorPoint({0, 0});
}

void CCLayerPanZoom::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void CCLayerPanZoom::onExit() {
    unscheduleAllSelectors();
    Layer::onExit();
}

// The bounds are stored first because the smallest scale is worked out from them. The position is
// set again last, to clamp it for the new scale.
void CCLayerPanZoom::setPanBoundsRect(const Rect& bounds) {
    panBounds_ = bounds;
    setScale(minPossibleScale());
    setPosition(getPosition());
}

void CCLayerPanZoom::setMaxScale(float scale) {
    maxScale_ = scale;
    setScale(getScale());
}

void CCLayerPanZoom::setMinScale(float scale) {
    minScale_ = scale;
    setScale(getScale());
}

float CCLayerPanZoom::minPossibleScale() const {
    if (!hasBounds()) return minScale_;
    const Size content = getContentSize();
    const float across = content.width > 0 ? panBounds_.size.width / content.width : 0;
    const float up = content.height > 0 ? panBounds_.size.height / content.height : 0;
    // The larger ratio covers both axes: content of 1000 x 500 in bounds of 500 x 400 gives 0.5
    // and 0.8, so 0.8. The lower scale limit is not applied here. Content without a size keeps the
    // current scale.
    return across > 0 || up > 0 ? std::max(across, up) : getScale();
}

void CCLayerPanZoom::setScale(float scale) {
    // If the limits cross, the upper one wins. A scale that is not finite is ignored.
    if (std::isfinite(scale)) Layer::setScale(std::min(std::max(scale, minScale_), maxScale_));
}

void CCLayerPanZoom::updateTweenAction(float value, std::string_view key) {
    if (key == "zoomScale") setScale(value);
}

void CCLayerPanZoom::setPosition(Point position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    if (hasBounds() && !zooming_) {
        // The box is taken at the requested position, so a bad position is corrected before the
        // node moves.
        const Rect box = contentBox(position);
        if (rubberEffectRatio_.x == 0)
            position.x += shiftToCover(box.minX(), box.maxX(), panBounds_.minX(), panBounds_.maxX());
        if (rubberEffectRatio_.y == 0)
            position.y += shiftToCover(box.minY(), box.maxY(), panBounds_.minY(), panBounds_.maxY());
    }
    Layer::setPosition(position);
    updateScrollBar();
}

void CCLayerPanZoom::setRubberEffectRatio(Point ratio) {
    // Frame mode overwrites the ratio, so it has to be set again after a return to sheet mode.
    rubberEffectRatio_ = mode_ == CCLayerPanZoomMode::Frame ? Point() : ratio;
}

void CCLayerPanZoom::setMode(CCLayerPanZoomMode mode) {
    mode_ = mode;
    setRubberEffectRatio(rubberEffectRatio_);
}

Rect CCLayerPanZoom::contentBox(Point position) const {
    const Size size = getContentSize() * getScale();
    return {position - size.at(getAnchorPoint().x, getAnchorPoint().y), size};
}

float CCLayerPanZoom::topEdgeDistance() const {
    return gap(panBounds_.maxY() - contentBox().maxY());
}

float CCLayerPanZoom::bottomEdgeDistance() const {
    return gap(contentBox().minY() - panBounds_.minY());
}

float CCLayerPanZoom::leftEdgeDistance() const {
    return gap(contentBox().minX() - panBounds_.minX());
}

float CCLayerPanZoom::rightEdgeDistance() const {
    return gap(panBounds_.maxX() - contentBox().maxX());
}

Rect CCLayerPanZoom::viewportRect() const {
    const Rect box = boundingBox();
    // Dividing by the scale turns parent units into layer units: at scale 2, a box that starts at
    // -200 puts the view's left side at 100, and bounds 480 wide show 240.
    return {Point(std::abs(box.minX()), std::abs(box.minY())) / getScale(), panBounds_.size / getScale()};
}

void CCLayerPanZoom::scrollToBounds(bool animated) {
    if (!hasBounds()) return;
    const float right = rightEdgeDistance();
    const float left = leftEdgeDistance();
    const float top = topEdgeDistance();
    const float bottom = bottomEdgeDistance();
    if (right + left + top + bottom == 0) return;

    const float scale = minPossibleScale();
    const Ref<Action> ended = call([this] { recoverEnded(); });
    recovering_ = getScale() < scale;
    if (recovering_) {
        runAction(spawn(scaleTo(rubberEffectRecoveryTime_, scale),
                        moveTo(rubberEffectRecoveryTime_, recoveryTargetAtScale(scale)), ended));
        return;
    }
    // Content this large can have a gap on only one side of an axis. A gap of 30 on the right
    // moves it 30 to the right; one on the left moves it left.
    const Point target = getPosition() + Point(right - left, top - bottom);
    if (animated) {
        runAction(spawn(moveTo(rubberEffectRecoveryTime_, target), ended));
    } else {
        setPosition(target);
    }
}

Point CCLayerPanZoom::recoveryTargetAtScale(float scale) const {
    const Size window = winSize();
    const Size content = getContentSize() * scale;
    // The position at which the given fractions of the content and of the window coincide.
    const auto aligned = [&](float x, float y) {
        // With the anchor at 0, a window 480 wide and content 600 wide, the fraction 1 gives 480 -
        // 600 = -120: the content then ends at 480, the window's right side.
        return window.at(x, y) + content.at(getAnchorPoint().x - x, getAnchorPoint().y - y);
    };
    const auto side = [](bool lowGap, bool highGap) { return lowGap == highGap ? 0.5f : highGap ? 1.0f : 0.0f; };

    const bool left = leftEdgeDistance() > 0;
    const bool right = rightEdgeDistance() > 0;
    const bool bottom = bottomEdgeDistance() > 0;
    const bool top = topEdgeDistance() > 0;
    // An axis without gaps keeps its coordinate while the other is centred. Only gaps on both axes
    // lead to the alignment by sides below.
    if (!left && !right) return {getPositionX(), aligned(0.5f, 0.5f).y};
    if (!bottom && !top) return {aligned(0.5f, 0.5f).x, getPositionY()};
    return aligned(side(left, right), side(bottom, top));
}

void CCLayerPanZoom::scrollToPoint(Point position) {
    runAction(moveTo(kScrollToPointSeconds, position));
    scrollToBounds(false);
}

void CCLayerPanZoom::adoptScrollBarSprite(Ref<Sprite>& slot, Sprite* sprite, int zAboveLayer) {
    slot = sprite;
    if (!sprite) return;
    sprite->setAnchorPoint({0.5f, 1});
    // The delegate must be set before the sprites, or they are added to no node.
    if (auto* host = as<Node>(delegate_)) host->addChild(sprite, getZOrder() + zAboveLayer);
    updateScrollBar();
}

void CCLayerPanZoom::setScrollBarRect(const Rect& rect) {
    scrollBarRect_ = rect;
    updateScrollBar();
}

void CCLayerPanZoom::updateScrollBar() {
    if (!scrollbarBack_ || !scrollbarFront_) return;
    scrollbarBack_->setPosition(scrollBarRect_.origin);

    const Size thumb = scrollbarFront_->getContentSize();
    // Half the thumb's height plus the gap beside it: a thumb of 20 x 40 on a track 30 wide gives
    // 25, so it stops 5 short of the ends, as at its sides.
    float margin = std::trunc((thumb.height + scrollbarBack_->getContentSize().width - thumb.width) / 2);
    const float trackLength = std::trunc(scrollBarRect_.size.height - 2 * margin);

    const Rect box = contentBox({0, 0});
    const float topAligned = std::trunc(panBounds_.maxY() - box.maxY());
    const float bottomAligned = panBounds_.minY() - box.minY();
    // For content 800 high in bounds 0 to 320, anchored at 0, the ends are at -480 and 0, so a
    // position of -120 gives 0.75.
    float scrolled = (getPositionY() - topAligned) / (bottomAligned - topAligned);  // 0 at the top, 1 at the bottom
    // Content exactly as high as the bounds divides by zero; the thumb then stays at the top.
    if (!std::isfinite(scrolled)) scrolled = 0;

    // Pulled past an end, the thumb is squashed against it.
    const float within = std::clamp(scrolled, 0.0f, 1.0f);
    const float pull = scrolled > 1 ? 1.0f : scrolled < 0 ? -1.0f : 0.0f;
    // The travel is already fixed, so this moves only the thumb's reference point, from its centre
    // to the edge at the pulled end. The anchor below changes to match, and that edge stays put
    // while the thumb shrinks.
    margin += pull * std::trunc(thumb.height / 2);
    scrollbarFront_->setAnchorPoint({0.5f, (1 - pull) / 2});
    // A value of 1.2 leaves 0.8 of the height; from 1.5 on it stays at half.
    scrollbarFront_->setScaleY(std::max(1 - std::abs(scrolled - within), kThumbSquashLimit));
    scrollbarFront_->setPosition(
        {scrollBarRect_.minX(), std::trunc(scrollBarRect_.minY() - margin - within * trackLength)});
}

// The margins are measured inwards from this node's own content size, so that size must match the
// bounds: at a width of 480, side margins of 100 draw lines at 100 and 380.
void CCLayerPanZoomDebugLines::draw(Renderer& renderer) {
    constexpr Color4F kLineColour{1, 0, 0, 1};
    constexpr float kLineWidth = 2;
    const Size size = getContentSize();
    for (const float x : {margins_.left, size.width - margins_.right})
        renderer.drawLine({x, 0}, {x, size.height}, kLineColour, kLineWidth);
    for (const float y : {margins_.bottom, size.height - margins_.top})
        renderer.drawLine({0, y}, {size.width, y}, kLineColour, kLineWidth);
}

}  // namespace ombrelast

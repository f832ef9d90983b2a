/*
 * Drives a pan and zoom layer with simulated touches and checks its scale, position, tap reports
 * and scrolling speeds. Touches enter through the dispatcher, the layer turns them into panning,
 * pinching or a click for its delegate, and stepping the clock lets it spring back, coast or
 * scroll at an edge. The bounds rectangle and the content size together limit the scale, so the
 * tests set the size first and the bounds after it. A last test moves parallax layers by their
 * shares.
 */
#include <numbers>

#include "Classes/Extensions/CCLayerPanZoom.h"
#include "Classes/Extensions/CCParallaxLayer.h"
#include "Tests/Support/EngineTest.h"

namespace ombrelast {
namespace {

struct TapCounter : Node, CCLayerPanZoomClickDelegate {
    void layerPanZoomClickedAtPoint(CCLayerPanZoom&, Point, int, Point) override { ++taps; }
    int taps = 0;
};

class PanZoomTest : public EngineTest {
protected:
    PanZoomTest() {
        map_->setdelegate(counter_);
        // The content is as wide as the 1280 window and taller than it. So 1 is the smallest scale
        // that covers the bounds, and at that scale there is room to pan up and down only.
        map_->setContentSize({1280, 1536});
        map_->setPanBoundsRect({{}, winSize()});
    }

    // The fingers start `from` points to either side of (600, 300) and end `to` points from it, so
    // the zoom asked for is to / from.
    static void pinch(float from, float to) {
        touchDown({600 - from, 300}, 0);
        touchDown({600 + from, 300}, 1);
        const TouchDispatcher::Input fingers[] = {{0, {600 - to, 300}}, {1, {600 + to, 300}}};
        // Both fingers move in one call. Sent one by one, the point between them would shift for a
        // moment and pan the layer.
        TouchDispatcher::shared().handle(TouchDispatcher::Phase::Moved, fingers);
        for (const auto& finger : fingers) touchUp(finger.location, finger.id);
    }

    Ref<TapCounter> counter_ = add(make<TapCounter>());
    Ref<CCLayerPanZoom> map_ = add(CCLayerPanZoom::create());
};

TEST_F(PanZoomTest, OnlyAShortLoneTouchIsATap) {
    drag({100, 100}, {114, 100});
    EXPECT_EQ(counter_->taps, 1);
    // 14 points of travel still make a tap and 16 do not. The pinch after it moves each finger by
    // just 1, but two fingers never count as a tap.
    drag({100, 100}, {116, 100});
    pinch(50, 51);
    EXPECT_EQ(counter_->taps, 1);

    // A drag that is cut off must not spoil the next tap.
    touchDown({100, 100});
    touchMove({300, 100});
    map_->setTouchEnabled(false);
    touchUp({300, 100});
    map_->setTouchEnabled(true);
    tap(Point(100, 100));
    EXPECT_EQ(counter_->taps, 2);
}

TEST_F(PanZoomTest, APinchKeepsThePointBetweenTheFingersAndTheBoundsCovered) {
    // Both fingers start on the same spot, so their distance is 0 and gives no ratio. The scale
    // has to stay as it is.
    pinch(0, 100);
    EXPECT_EQ(map_->getScale(), 1);
    pinch(100, 101);
    // The scale is now 1.01, and the point under the middle of the fingers is still the same point
    // of the content.
    EXPECT_THAT(map_->convertToNodeSpace({600, 300}), isNear({600, 300}, 0.1f));
    // Ten times as wide would be far above the limit, so the scale stops at 3. The way back stops
    // at 1, where the content just covers the bounds.
    pinch(10, 100);
    EXPECT_EQ(map_->getScale(), 3);
    pinch(100, 10);
    EXPECT_EQ(map_->getScale(), 1);
    drag({100, 100}, {400, 2000});
    EXPECT_EQ(map_->getPosition(), Point(0, 0));
}

TEST_F(PanZoomTest, ARubberyAxisSpringsBackAndSquashesTheScrollBar) {
    // The horizontal ratio is 0, so the drag of (200, 192) below moves the layer by 192 upwards
    // and not at all sideways.
    map_->setRubberEffectRatio({0, 0.2f});
    map_->setScrollBarRect({1000, 700, 10, 600});
    map_->setScrollbarBack(Sprite::create());
    map_->setScrollbarFront(Sprite::create());
    const Sprite& thumb = *map_->getScrollbarFront();
    // The y of the bar's rectangle is its top: 700 - 600 = 100 is the lower end, where the thumb
    // rests while the bottom of the content shows.
    EXPECT_EQ(thumb.getPositionY(), 100);

    touchDown({100, 100});
    touchMove({300, 292});
    EXPECT_EQ(map_->getPosition(), Point(0, 192));
    // The overshoot of 192 is a quarter of the window's 768, and the thumb shrinks by that
    // quarter.
    EXPECT_EQ(thumb.getScaleY(), 0.75f);
    touchUp({300, 292});
    step(0.3f);
    EXPECT_EQ(map_->getPosition(), Point(0, 0));

    pinch(100, 80);
    EXPECT_LT(map_->getScale(), 1);
    step(0.3f);
    EXPECT_EQ(map_->getScale(), 1);
    EXPECT_EQ(map_->leftEdgeDistance() + map_->rightEdgeDistance() + map_->bottomEdgeDistance(), 0);
}

TEST_F(PanZoomTest, ZoomedOutTooFarItGrowsBackTowardsTheSidesThatShowedAGap) {
    const Size window = winSize();
    const Size wide(2 * window.width, window.height);
    const Size tall(window.width, 2 * window.height);
    // At scale 0.8 the content is 80 % of the size given. Only the axis it exceeds the window on can tell a centred
    // target from one at a side; "keep" leaves a coordinate where it was.
    const std::tuple<Size, Point, Point> cases[] = {
        {wide, {0.1f, 0.1f}, {0, 0}},       // left, top and bottom: left side, centred
        {wide, {-0.7f, 0.1f}, {-1, 0}},     // right, top and bottom: right side, centred
        {wide, {-0.3f, 0.1f}, {-0.3f, 0}},  // top and bottom alone: kept, centred
        {tall, {0.1f, -0.3f}, {0, -0.3f}},  // left and right alone: centred, kept
        {tall, {0.2f, -0.3f}, {0, -0.3f}},  // left alone: centred, kept
        {tall, {0.1f, 0.1f}, {0, 0}},       // left, right and bottom: centred, bottom side
        {tall, {0.1f, -0.7f}, {0, -1}},     // left, right and top: centred, top side
        {tall, {-0.1f, -0.7f}, {0, -1}},    // right and top: right side, top side
    };
    // For example, the wide content at 0.8 is 1.6 windows wide. Starting at -0.7 it ends at 0.9,
    // which leaves a gap on the right. Back at scale 1 it is 2 windows wide, and a start of -1
    // puts its right side on the window's.
    for (const auto& [content, start, target] : cases) {
        map_->setContentSize(content);
        map_->setPanBoundsRect({{}, window});
        // The rubber effect has to be on for both axes, or the layer could not be put at a scale
        // and a place that leave gaps.
        map_->setRubberEffectRatio({1, 1});
        map_->setScale(0.8f);
        map_->setPosition(Point(start.x * window.width, start.y * window.height));
        map_->scrollToBounds(false);
        EXPECT_TRUE(map_->isRecovering());
        step(0.3f);
        EXPECT_EQ(map_->getScale(), 1) << start.x << " " << start.y;
        EXPECT_THAT(map_->getPosition(), isNear({target.x * window.width, target.y * window.height}, 0.5f))
            << start.x << " " << start.y;
    }
    EXPECT_FALSE(map_->isRecovering());
}

TEST_F(PanZoomTest, BoundsAndLimitsSetTheScale) {
    // The scale is the smallest that covers the bounds on both axes, kept within 0.7 and 3: 100
    // points would need 10.24 and get 3, and 4096 would need 0.25 and get 0.7.
    const std::tuple<Size, float> cases[] = {{{2048, 768}, 1}, {{512, 384}, 2}, {{100, 100}, 3}, {{4096, 3072}, 0.7f}};
    for (const auto& [content, scale] : cases) {
        map_->setContentSize(content);
        map_->setPanBoundsRect({0, 0, 1024, 768});
        EXPECT_EQ(map_->getScale(), scale) << content.width;
    }
    // Empty bounds need no covering, which leaves the plain lower limit.
    map_->setPanBoundsRect({});
    EXPECT_EQ(map_->minPossibleScale(), 0.7f);
    map_->setScale(5);
    EXPECT_EQ(map_->getScale(), 3);
    // The layer takes its scale from the key "zoomScale". The 2 sent under "scale" leaves it at
    // 1.5.
    map_->updateTweenAction(1.5f, "zoomScale");
    map_->updateTweenAction(2, "scale");
    EXPECT_EQ(map_->getScale(), 1.5f);
    // Lowering the limit also pulls down a scale that is already above it.
    map_->setMaxScale(1.2f);
    EXPECT_EQ(map_->getScale(), 1.2f);
}

TEST_F(PanZoomTest, AFingerNearTheBoundsScrollsFasterTheDeeperItRests) {
    using enum PanZoomFrameEdge;
    const Size window = winSize();
    // In a corner the depth is measured against the diagonal, 100 times the root of 2. So 50
    // points in gives 100 + 900 * 0.354, about 418 on each axis, against 550 at a side.
    const float corner = 100 + 900 * 50 / (100 * std::numbers::sqrt2_v<float>);
    // With margins of 100 and speeds from 100 to 1000 points per second, 50 points in is 550 across a side.
    const std::tuple<Point, PanZoomFrameEdge, Point> cases[] = {
        {{50, 50}, BottomLeft, {corner, corner}},
        {{50, window.height - 50}, TopLeft, {corner, -corner}},
        {{window.width - 50, 50}, BottomRight, {-corner, corner}},
        {{window.width - 50, window.height - 50}, TopRight, {-corner, -corner}},
        {{0, 300}, Left, {1000, 0}},
        {{600, window.height - 50}, Top, {0, -550}},
        {{window.width - 100, 300}, Right, {-100, 0}},
        {{600, 75}, Bottom, {0, 325}},
        {{600, 300}, None, {0, 0}},
    };
    for (const auto& [point, edge, speed] : cases) {
        EXPECT_EQ(map_->frameEdgeWithPoint(point), edge) << point.x << " " << point.y;
        // The sign points away from the finger's edge: at the right or top the content moves left
        // or down to bring more of itself into view. On the margin's inner border the speed is the
        // lowest, 100.
        EXPECT_THAT(Point(map_->horSpeedWithPosition(point), map_->vertSpeedWithPosition(point)), isNear(speed, 0.01f))
            << point.x << " " << point.y;
    }
}

TEST_F(PanZoomTest, CoastingDiesDownAndAFrameScrollsAtItsEdge) {
    map_->setIntertialScrollingEnabled(true);
    tap(Point(100, 100));
    // The positions fall by 100 each time, so the layer coasts on downwards, to a negative y.
    for (const int y : {400, 300, 200, 100}) map_->addNewTouchToArray({0, y});
    step(1);
    const float coasted = map_->getPositionY();
    EXPECT_NEAR(coasted, -51, 0.1);

    map_->setMode(CCLayerPanZoomMode::Frame);
    touchDown({600, 400});
    touchMove({600, 718});
    // In frame mode the finger's own travel of 318 points moves nothing. The layer scrolls as time
    // passes while the finger rests 50 points below the top.
    EXPECT_EQ(map_->getPositionY(), coasted);
    step(1);
    EXPECT_NEAR(map_->getPositionY(), coasted - 275, 10);
}

TEST_F(PanZoomTest, AFrameScrollsFasterTheDeeperTheFingerIsInAMarginAndSlowerInACorner) {
    // Margins of 100 and speeds from 100 to 1000: half way into a margin is 550 a second, into a corner less.
    const float corner = 100 + 900 * 50 / (100 * std::numbers::sqrt2_v<float>);
    const std::tuple<Point, float, float> cases[] = {{{640, 384}, 0, 0},           {{50, 384}, 550, 0},
                                                     {{1230, 384}, -550, 0},       {{640, 50}, 0, 550},
                                                     {{640, 718}, 0, -550},        {{0, 384}, 1000, 0},
                                                     {{50, 50}, corner, corner},   {{1230, 718}, -corner, -corner},
                                                     {{50, 718}, corner, -corner}, {{1230, 50}, -corner, corner}};
    for (const auto& [finger, across, up] : cases) {
        EXPECT_NEAR(map_->horSpeedWithPosition(finger), across, 0.01f) << testing::PrintToString(finger);
        EXPECT_NEAR(map_->vertSpeedWithPosition(finger), up, 0.01f) << testing::PrintToString(finger);
    }
}

TEST_F(PanZoomTest, ParallaxLayersMoveByTheirDampedShares) {
    const auto parallax = CCParallaxLayer::create(2);
    const auto near = Node::create();
    const auto far = Node::create();
    parallax->addLayer(near, 1);
    parallax->addLayer(far, 0.5f, 0);
    // The parallax was created for two layers, so this third one is not taken in and the count
    // stays at 2.
    parallax->addLayer(Node::create(), 1);
    parallax->setMaxMoveOffset({100, 0});
    parallax->moveBy({100, 100});
    EXPECT_EQ(parallax->getChildrenCount(), 2);
    // On the y axis, where the offset limit is 0, half of the 100 arrives; on x, with a limit of
    // 100, a quarter does. The layer's share then applies: 0.5 * 25 = 12.5 for `far`, and none of
    // the 50 on its y axis.
    EXPECT_EQ(near->getPosition(), Point(25, 50));
    EXPECT_EQ(far->getPosition(), Point(12.5, 0));
}

}  // namespace
}  // namespace ombrelast

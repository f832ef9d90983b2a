/*
 * Checks the scene graph and the director: conversion between spaces, drawing order, entering and
 * leaving, transitions and the fitting of the view to its surface. The tests of order use Witness
 * nodes, which write their names into strings as the engine calls them, so that one comparison
 * covers the whole sequence. The others compare computed points and sizes.
 */
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using SceneTest = EngineTest;

/// Writes what happens to it into a shared diary.
struct Witness : Scene {
    Witness(std::string name, std::string& diary) : name(std::move(name)), diary(diary) {}

    void draw(Renderer&) override { drawn += name; }
    void onEnter() override {
        Scene::onEnter();
        diary += "enter " + name + ", ";
        // Comes after the diary entry, so that whatever the callback sets off is listed behind it.
        if (whenEntered) whenEntered();
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        diary += "settle " + name + ", ";
    }
    void onExit() override {
        Scene::onExit();
        diary += "exit " + name + ", ";
    }

    std::string name;
    std::string& diary;
    std::function<void()> whenEntered;
    inline static std::string drawn;
};

std::string diary;

TEST_F(SceneTest, SpacesFollowAnchorRotationAndScale) {
    const auto parent = add(Node::create());
    parent->setContentSize({20, 10});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition({100, 100});
    parent->setRotation(90);
    parent->setScaleX(-2);
    // The point is 10 to the right of the anchor. The scale makes that -20, and the clockwise
    // quarter turn makes it 20 upwards.
    EXPECT_THAT(parent->convertToWorldSpace({20, 5}), isNear({100, 120}));
    EXPECT_THAT(parent->convertToNodeSpace({105, 100}), isNear({10, 10}));
    // Scaled to 40 x 10 and turned, the box is 10 x 40 about (100, 100).
    EXPECT_THAT(parent->boundingBox().origin, isNear({95, 80}));

    const auto layer = add(Layer::create());
    layer->setScale(0.5f);
    EXPECT_THAT(layer->convertToWorldSpace({0, 0}), isNear({320, 192}));
    layer->setScale(0);
    // A scale of 0 cannot be undone, and the middle of the window must then not count as inside.
    EXPECT_FALSE(Rect({}, winSize()).containsPoint(layer->convertToNodeSpace({640, 384})));
}

TEST_F(SceneTest, ChildrenDrawByZThenArrivalAndNegativeOnesBehindTheParent) {
    const auto parent = add(make<Witness>("P", diary));
    const auto moved = make<Witness>("m", diary);
    // The difference to the lowest child, 4 billion, does not fit into 32 bits, so an order found
    // by subtraction would go wrong.
    moved->setZOrder(2'000'000'000);
    parent->addChild(moved);
    parent->addChild(make<Witness>("a", diary), 5);
    parent->addChild(make<Witness>("n", diary), -2'000'000'000);
    parent->addChild(make<Witness>("b", diary), 5);
    step();
    moved->setZOrder(0);
    step();
    // First n behind P, a and b by arrival, and m on top; with z 0, m moves between P and the
    // fives.
    EXPECT_EQ(Witness::drawn, "nPabmnPmab");
}

TEST_F(SceneTest, ASiblingAddedWhileEnteringEntersOnce) {
    const auto parent = Node::create();
    const auto first = make<Witness>("a", diary);
    first->whenEntered = [&] { parent->addChild(make<Witness>("b", diary)); };
    parent->addChild(first);
    add(parent);
    // b arrives while the parent is still letting its children enter, so it could be entered
    // twice.
    EXPECT_EQ(diary, "enter a, enter b, settle a, settle b, ");
}

TEST_F(SceneTest, ATransitionOverlapsBothScenesAndQueuesTheNextChange) {
    // Weak, so that the last check can tell whether the old scene was freed.
    const Weak<Witness> old = make<Witness>("a", diary);
    show(old);
    diary.clear();
    Director::shared().replaceScene(make<Witness>("b", diary), Transition::fade(0.2f));
    step(0.1f);
    Director::shared().replaceScene(make<Witness>("c", diary), Transition::crossFade(0.2f));
    // Halfway through the fade b has entered, a has not left, and c has to wait.
    EXPECT_EQ(diary, "enter b, ");
    step(0.2f);
    // At 0.3 seconds the first transition is over but the queued one is running, so touches stay
    // off.
    EXPECT_FALSE(TouchDispatcher::shared().isDispatchEvents());
    step(0.3f);
    EXPECT_EQ(diary, "enter b, exit a, settle b, enter c, exit b, settle c, ");
    EXPECT_TRUE(TouchDispatcher::shared().isDispatchEvents());
    EXPECT_FALSE(old);
}

TEST_F(SceneTest, AResizedSurfaceIsLetterboxed) {
    View& view = View::shared();
    view.setFrameSize({1920, 1080});
    view.setDesignHeight(1536);
    view.setSurfaceSize({960, 940});
    // The width follows the frame's shape: 1536 * 1920 / 1080 = 2730.7, rounded to 2731.
    EXPECT_EQ(winSize(), Size(2731, 1536));
    // At a width of 960 the picture is 540 high, and the remaining 400 are split into bars of 200.
    EXPECT_EQ(view.getViewport(), Rect(0, 200, 960, 540));
    EXPECT_THAT(view.surfaceToDesign({960, 200}), isNear({2731, 1536}));
    // Design y 0 is the lower edge of the picture, 200 + 540 = 740 from the top of the surface.
    EXPECT_THAT(view.designToSurface({0, 0}), isNear({0, 740}));
}

}  // namespace
}  // namespace engine

/*
 * Runs custom actions on a bare node and checks the values they produce as time is stepped.
 * Progress and tween actions hand their numbers to a callback, and progress does so by way of a
 * second node whose own pause or removal counts. Reversing is tested for each of these kinds,
 * since it does not mean the same for all.
 */
#include "Classes/Extensions/Actions/CustomActions.h"
#include "Tests/Engine/Render/PictureTest.h"

namespace ombrelast {
namespace {

class CustomActionsTest : public PictureTest {
protected:
    CustomActionsTest() {
        writeSheetOf("flag", {"flag_01.png"});
        SpriteFrameCache::shared().addSpriteFramesWithFile("flag.plist");
    }

    Ref<Node> node_ = add(Node::create());
};

TEST_F(CustomActionsTest, AnAnchorSwayRunsBetweenItsEndsAndBack) {
    const auto sway = CCChangeAnchorPoint::actionWith(1, {0.5f, 0}, {0.5f, 0.2f});
    node_->runAction(sway);
    step(0.5f);
    EXPECT_THAT(node_->getAnchorPoint(), isNear({0.5f, 0.1f}));
    step(1);
    EXPECT_THAT(node_->getAnchorPoint(), isNear({0.5f, 0.2f}));

    // The reversed sway begins at its own stored end, (0.5, 0.2), and not at the anchor the node
    // has when it starts.
    node_->setAnchorPoint({0, 0});
    node_->runAction(sway->reverse());
    step();
    EXPECT_THAT(node_->getAnchorPoint(), isNear({0.5f, 0.2f}));
}

TEST_F(CustomActionsTest, ProgressReachesItsNodeThroughThatNodesOwnActions) {
    std::vector<float> reports;
    const auto report = [&](float t) { reports.push_back(t); };
    const auto button = add(Node::create());
    button->runAction(delay(10));  // as a reloading button that is blinking
    // The action runs on node_, yet the reports go through the button's actions, so a paused
    // button gets none until it is resumed.
    button->pauseSchedulerAndActions();
    node_->runAction(CCIntervalPercentage::actionWithDuration(0.5f, button, report));
    step(1);
    EXPECT_TRUE(reports.empty());

    button->resumeSchedulerAndActions();
    step();
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(std::ranges::is_sorted(reports));
    EXPECT_EQ(reports.back(), 1);

    // Reversed, the progress still runs upwards; without a node or a receiver the action only takes its time.
    reports.clear();
    node_->runAction(CCIntervalPercentage::actionWithDuration(0.5f, button, report)->reverse());
    const Ref<Action> unheard = node_->runAction(CCIntervalPercentage::actionWithDuration(0.5f, nullptr, report));
    node_->runAction(CCIntervalPercentage::actionWithDuration(0.5f, button, {}));
    step(0.25f);
    ASSERT_FALSE(reports.empty());
    // Halfway through, the value is near 0.5. The margins are wide because it arrives by way of
    // another node's actions.
    EXPECT_GT(reports.back(), 0.3f);
    EXPECT_LT(reports.back(), 0.7f);
    EXPECT_FALSE(unheard->isDone());
    step(0.5f);
    EXPECT_TRUE(unheard->isDone());
    EXPECT_EQ(reports.back(), 1);

    // A button that goes hears nothing more.
    reports.clear();
    node_->runAction(CCIntervalPercentage::actionWithDuration(0.5f, button, report));
    step();
    button->removeFromParent();
    // Reports from before the removal are thrown away, so whatever is left after the next step
    // came too late.
    reports.clear();
    step(1);
    EXPECT_TRUE(reports.empty());
}

TEST_F(CustomActionsTest, ATweenFeedsItsNumberTheSameWayWhenReversed) {
    float glow = 0;
    const auto tween = CCActionModifiedTween::actionWithDuration(
        1, [&](float value) { glow = value; }, 40, 80);
    node_->runAction(tween);
    step(0.5f);
    EXPECT_NEAR(glow, 60, 1);
    step(1);
    node_->runAction(tween->reverse());
    step(0.25f);
    // The reversed tween still runs from 40 up to 80: a quarter of the way is 40 + 0.25 * 40 = 50,
    // where a true reversal would be at 70.
    EXPECT_NEAR(glow, 50, 1);
}

TEST_F(CustomActionsTest, ARandomStartFallsWithinTheFractionAsked) {
    const Ref<Animation> twelve =
        Animation::create(SpriteFrames(12, SpriteFrameCache::shared().spriteFrameByName("flag_01.png")), 0.1f);
    std::set<int> starts;
    // Half of twelve frames allows the starts 0 to 5. With 200 draws, the chance that an even pick
    // misses one of the six is negligible.
    for (int draw = 0; draw < 200; ++draw)
        starts.insert(CCAnimateAt::actionWithRandomStartAnimation(twelve, 0.5f)->getStartFrame());
    EXPECT_EQ(starts, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(CCAnimateAt::actionWithRandomStartAnimation(twelve, 0)->getStartFrame(), 0);

    EXPECT_FALSE(CCAnimateAt::actionWithRandomStartAnimation(nullptr));
    EXPECT_FALSE(CCAnimateAt::create(nullptr));
    EXPECT_EQ(takeProblems().size(), 1u);
}

}  // namespace
}  // namespace ombrelast

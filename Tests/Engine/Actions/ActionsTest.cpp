/*
 * Runs actions on a node in the scene and checks which steps finish, in what order, and where the
 * node ends up. Callbacks append letters to one shared string, so comparing it shows skipped,
 * repeated and misplaced steps at once. Time normally passes through step(), while some tests call
 * the scheduler or the action directly to pass a chosen delta or fraction.
 */
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ActionsTest : public EngineTest {
protected:
    // The letter is copied into the callback, but the fixture is held by a bare pointer, so the
    // action must not run after the test ends.
    Ref<Action> note(char letter) {
        return call([this, letter] { notes_ += letter; });
    }

    Ref<Node> node_ = add(Node::create());
    std::string notes_;
};

TEST_F(ActionsTest, ALongFrameFinishesEveryStepOnceAndInOrder) {
    Actions steps;
    // The moves last 1.8 s in all and the three repeats 0.3 s, so one update of 100 s has to carry
    // its leftover time through every remaining step.
    for (int i = 0; i < 1800; ++i) steps.push_back(moveBy(0.001f, {1, 0}));
    node_->runAction(sequence(delay(0), note('a'), repeat(sequence(delay(0.1f), note('b')), 3),
                              spawn(note('c'), sequence(steps)), note('d')));
    EXPECT_EQ(notes_, "");
    step();
    EXPECT_EQ(notes_, "a");
    Scheduler::shared().update(100);
    EXPECT_EQ(notes_, "abbbcd");
    EXPECT_EQ(node_->getPositionX(), 1800);
    EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(ActionsTest, ANodesActionsStepInTheOrderTheyStartedAndNewOnesWaitForTheNextStep) {
    node_->runAction(sequence(delay(0.05f), note('a')));
    node_->runAction(note('b'));
    // The callback starts a new action while the node's actions are being stepped; 'e' must
    // therefore wait until the second step.
    node_->runAction(sequence(note('c'), call([this] { node_->runAction(note('e')); })));
    node_->runAction(note('d'));
    step();
    EXPECT_EQ(notes_, "bcd");
    step();
    EXPECT_EQ(notes_, "bcde");
    step(0.05f);
    EXPECT_EQ(notes_, "bcdea");
}

TEST_F(ActionsTest, ACallMayReplaceItsOwnActionOrRemoveItsNode) {
    const auto replace = [this] {
        // This stops the action whose callback is still executing, so the sequence must survive
        // until the call returns. Each 'x' marks a step that must not be reached after the
        // replacement or the removal.
        node_->stopActionByTag(1);
        node_->runAction(tagged(1, sequence(note('b'), removeSelf(), note('x'))));
    };
    node_->runAction(tagged(1, sequence(note('a'), call(replace), note('x'))));
    node_->runAction(sequence(delay(0.5f), note('x')));
    step(1);
    EXPECT_EQ(notes_, "ab");
    EXPECT_FALSE(node_->getParent());
}

TEST_F(ActionsTest, AnActionCanBeSteppedByHandPastItsEndAndRunAgain) {
    const Ref<Action> action = sequence(moveBy(1, {10, 0}), note('a'));
    node_->runAction(action);
    // Five steps of 0.6 s go well past the one-second end, yet the note must sound once.
    for (int i = 0; i < 5; ++i) action->step(0.6f);
    step();
    EXPECT_EQ(notes_, "a");

    node_->runAction(action);
    step(1.1f);
    EXPECT_EQ(notes_, "aa");
    EXPECT_EQ(node_->getPositionX(), 20);
}

TEST_F(ActionsTest, AnActionRunAgainOnItsNodeStartsOverAndAnotherNodeCannotTakeIt) {
    const Ref<Action> action = sequence(moveBy(1, {10, 0}), note('a'));
    node_->runAction(action);
    step(0.5f);
    // Restarting begins a full move of 10 from about 5, hence the end near 15. Without the restart
    // the action would be over after the next 0.6 s.
    node_->runAction(action);
    EXPECT_EQ(node_->numberOfRunningActions(), 1);

    const Ref<Node> other = add(Node::create());
    EXPECT_EQ(other->runAction(action), action);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("another node")));
    EXPECT_EQ(other->numberOfRunningActions(), 0);

    step(0.6f);
    EXPECT_EQ(notes_, "");
    step(0.5f);
    EXPECT_EQ(notes_, "a");
    EXPECT_NEAR(node_->getPositionX(), 15, 0.2f);
}

TEST_F(ActionsTest, RepeatingForeverLosesNoTimeAndSurvivesAnEmptyAction) {
    node_->runAction(repeatForever(moveBy(0.07f, {7, 0})));
    node_->runAction(repeatForever(note('a')));
    step();
    step(2);
    // At 100 units a second, 200 means the starting step takes no time and no loop drops its
    // remainder. The instant action runs once a frame: 1 + 120 notes.
    EXPECT_NEAR(node_->getPositionX(), 200, 0.1);
    EXPECT_EQ(notes_.size(), 121u);
}

TEST_F(ActionsTest, MovesPassThroughTheirMidpoints) {
    const std::pair<Ref<Action>, Point> cases[] = {
        {jumpBy(1, {10, 0}, 20, 1), {5, 20}},
        {bezierBy(1, {{0, 40}, {10, 40}, {10, 0}}), {5, 30}},
        {cardinalSplineTo(1, {{0, 0}, {3, 9}, {10, 0}}, 0), {3, 9}},
        {easeIn(moveTo(1, {16, 0}), 3), {2, 0}},
        {easeSineOut(moveTo(1, {10, 0})), {7.07, 0}},
        {easeExponentialOut(moveTo(1, {32, 0})), {31, 0}},
        {easeBackOut(moveTo(1, {100, 0})), {108.77, 0}},
        {easeBounceOut(moveTo(1, {64, 0})), {49, 0}},
        {easeElasticOut(moveTo(1, {64, 0})), {65, 0}},
    };
    for (const auto& [action, halfway] : cases) {
        // Each action starts from the node's current position, so the previous case's halfway
        // point must be cleared. For example, easeIn with rate 3 gives 0.5 cubed, or 0.125, of 16,
        // which is 2.
        node_->setPosition({0, 0});
        action->startWithTarget(node_);
        action->update(0.5f);
        EXPECT_THAT(node_->getPosition(), isNear(halfway));
    }
}

TEST_F(ActionsTest, RotationTakesTheShortWayAndBlinkingRestoresVisibility) {
    node_->setRotation(350);
    node_->runAction(spawn(rotateTo(1, 10), blink(1, 3)));
    step();
    EXPECT_FALSE(node_->isVisible());
    step(1.1f);
    // From 350 to 10 the short way is +20, and the result is left at 370 instead of being wrapped.
    EXPECT_EQ(node_->getRotation(), 370);
    EXPECT_TRUE(node_->isVisible());
}

}  // namespace
}  // namespace engine

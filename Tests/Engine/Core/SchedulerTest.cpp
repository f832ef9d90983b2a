/*
 * Checks timers, per-frame updates and actions as nodes enter, leave, pause and die. Most tests
 * put a Clock in the scene, schedule its methods and count the calls after a given time. Work runs
 * only while its node is running, and it keeps its progress when the node is removed without
 * cleanup. The action manager and the director are driven through the same steps.
 */
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using SchedulerTest = EngineTest;

struct Clock : Node {
    void tick() { ++ticks; }
    // Schedules the very method that is running, so the scheduler must not discard the new timer
    // when the finished one-shot is cleared away.
    void rearm() {
        ++ticks;
        scheduleOnce(&Clock::rearm, 0.5f);
    }
    void update(float) override {
        if (onUpdate) onUpdate();
    }

    int ticks = 0;
    std::function<void()> onUpdate;
};

TEST_F(SchedulerTest, IntervalsCarryTheirRemainder) {
    const auto clock = add(make<Clock>());
    clock->schedule(&Clock::tick, 5.0f);
    clock->schedule(&Clock::tick, 0.025f);  // only changes the interval
    step(1.01f);
    // 1.01 / 0.025 is 40.4, so 40 calls. If each call dropped the time left over from its frame, a
    // call would take two frames and only about 30 would come.
    EXPECT_EQ(clock->ticks, 40);
}

TEST_F(SchedulerTest, RepeatsAreCountedAfterTheDelayAndAOneShotCanRearmItself) {
    const auto counted = add(make<Clock>());
    const auto rearming = add(make<Clock>());
    // Two repeats after the first call make three calls, none of them before the one-second delay
    // has passed.
    counted->schedule(&Clock::tick, 0.1f, 2, 1);
    rearming->scheduleOnce(&Clock::rearm, 0.5f);
    step(0.95f);
    EXPECT_EQ(counted->ticks, 0);
    step(1.3f);
    EXPECT_EQ(counted->ticks, 3);
    EXPECT_EQ(rearming->ticks, 4);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityAndMayRemoveEachOther) {
    std::string order;
    const auto late = add(make<Clock>());
    const auto removed = add(make<Clock>());
    const auto early = add(make<Clock>());
    late->onUpdate = [&] { order += 'l'; };
    removed->onUpdate = [&] { order += 'r'; };
    early->onUpdate = [&] {
        order += 'e';
        // Removes a node whose update is still due in this same pass, then the node whose update
        // is running. The lower priority goes first, so the order is "e", "l" and, in the second
        // step, "l".
        removed->removeFromParent();
        early->removeFromParent();
    };
    late->scheduleUpdate();
    removed->scheduleUpdate();
    early->scheduleUpdate(-1);
    step();
    step();
    EXPECT_EQ(order, "ell");
}

TEST_F(SchedulerTest, WorkWaitsOffStageAndSurvivesRemovalWithoutCleanup) {
    const auto clock = make<Clock>();
    clock->scheduleOnce(&Clock::tick, 1);
    clock->runAction(moveBy(1, {60, 0}));
    // These two seconds must not count, because the node is in no scene.
    step(2);
    add(clock);
    step(0.5f);
    // Passing false keeps the timer and the action, each half done. After the return, 0.6 s more
    // completes the one second that both need.
    clock->removeFromParentAndCleanup(false);
    step(2);
    EXPECT_EQ(clock->ticks, 0);
    EXPECT_NEAR(clock->getPositionX(), 30, 1.5);

    add(clock);
    step(0.6f);
    EXPECT_EQ(clock->ticks, 1);
    EXPECT_EQ(clock->getPositionX(), 60);
}

TEST_F(SchedulerTest, APausedTreeStillRunsWhatIsNewOrResumed) {
    const auto frozen = add(make<Clock>());
    const auto resumed = add(make<Clock>());
    const auto idle = add(make<Clock>());
    frozen->schedule(&Clock::tick);
    resumed->schedule(&Clock::tick);
    scene().pauseSchedulerAndActions();
    resumed->resumeSchedulerAndActions();
    // Nothing of this node was scheduled when the tree was paused, so the new action is not held
    // back.
    idle->runAction(call([&] { idle->tick(); }));
    const auto newcomer = add(make<Clock>());
    newcomer->schedule(&Clock::tick);

    const float before = ActionManager::shared().getTotalTime();
    step();
    EXPECT_THAT((std::array{frozen->ticks, resumed->ticks, idle->ticks, newcomer->ticks}),
                testing::ElementsAre(0, 1, 1, 1));
    EXPECT_GT(ActionManager::shared().getTotalTime(), before);
}

TEST_F(SchedulerTest, UnschedulingEverythingTakesTheUpdateButLeavesActionsAndChildren) {
    const auto parent = add(make<Clock>());
    const auto child = make<Clock>();
    parent->addChild(child);
    int updates = 0;
    parent->onUpdate = [&] { ++updates; };
    for (Clock* clock : {parent.get(), child.get()}) {
        clock->scheduleUpdate();
        clock->schedule(&Clock::tick, 0.1f);
    }
    parent->runAction(moveBy(1, {60, 0}));
    // Takes the parent's timer and its update, but neither its running action nor anything of its
    // child.
    parent->unscheduleAllSelectors();
    step(0.5f);
    EXPECT_EQ(parent->ticks + updates, 0);
    EXPECT_EQ(child->ticks, 5);
    EXPECT_NEAR(parent->getPositionX(), 30, 1.5);

    // Unlike unscheduling, cleanup reaches the child, whose count stays at 5. A second cleanup
    // must do no harm, and the node can be scheduled again afterwards.
    parent->cleanup();
    parent->cleanup();
    step(0.5f);
    EXPECT_EQ(child->ticks, 5);
    parent->schedule(&Clock::tick, 0.1f);
    step(0.25f);
    EXPECT_EQ(parent->ticks, 2);
}

TEST_F(SchedulerTest, ANodeInNoSceneRunsOnceItIsEntered) {
    const auto clock = make<Clock>();
    clock->schedule(&Clock::tick, 0.1f);
    clock->runAction(moveBy(1, {60, 0}));
    // Entering by hand is enough to start the waiting work; the node needs no parent or scene. In
    // 0.55 s it makes 5 ticks and covers 0.55 * 60 = 33 units.
    clock->onEnter();
    step(0.55f);
    EXPECT_EQ(clock->ticks, 5);
    EXPECT_NEAR(clock->getPositionX(), 33, 1.5);
    clock->onExit();
    step(0.5f);
    EXPECT_EQ(clock->ticks, 5);
}

TEST_F(SchedulerTest, ATouchHandlerMayStepTheSchedulerByHand) {
    struct Hand : Object, TouchDelegate {
        bool ccTouchBegan(Touch&) override {
            // Runs 100 seconds of updates inside a touch callback. The tolerances below allow for
            // the rounding of a thousand additions of 0.1 and for an action's first step, which
            // takes no time.
            for (int i = 0; i < 1000; ++i) Scheduler::shared().update(0.1f);
            return true;
        }
    } hand;
    const auto clock = add(make<Clock>());
    clock->schedule(&Clock::tick, 1.0f);
    const auto mover = add(Node::create());
    mover->runAction(moveBy(100, {100, 0}));
    TouchDispatcher::shared().addTargetedDelegate(&hand, 0, true);
    tap(Point(1, 1));
    EXPECT_NEAR(clock->ticks, 100, 1);
    EXPECT_NEAR(mover->getPositionX(), 100, 0.5);
}

TEST_F(SchedulerTest, TheNextFrameCanBeMadeToTakeNoTime) {
    const auto clock = add(make<Clock>());
    // The interval is shorter than a frame, so any frame with its normal length would fire the
    // timer.
    clock->schedule(&Clock::tick, 0.01f);
    Director::shared().setNextDeltaTimeZero(true);
    step();
    EXPECT_EQ(clock->ticks, 0);
    EXPECT_EQ(Director::shared().getDeltaTime(), 0);
    step();
    EXPECT_EQ(clock->ticks, 1);
}

TEST_F(SchedulerTest, TimersEndWithANodeThatIsDestroyedWithoutCleanup) {
    int calls = 0;
    Node* node = add(Node::create());
    node->schedule("count", [&](float) { ++calls; });
    node->removeFromParentAndCleanup(false);
    // The node has left the scene and nothing owns it, but resuming its timer by hand lets it fire
    // once before the frame ends and the node is destroyed. The second step must then find no
    // timer.
    Scheduler::shared().resumeTarget(*node);
    step();
    step();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine

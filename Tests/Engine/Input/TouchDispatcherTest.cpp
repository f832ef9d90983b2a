/*
 * Sends simulated fingers through the shared TouchDispatcher and lets the delegates under test
 * leave letters in one string, so that a single comparison shows who was reached, in which order
 * and by which event. A press is offered to the targeted delegates first and may go on to the
 * standard ones, which receive whole sets of touches. The delegates are local variables that the
 * dispatcher knows by address.
 */
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

std::string heard;

/// Notes its letter: small for a press, capital for a release, and after "!" for a cancellation.
struct Ear : Object, TouchDelegate {
    explicit Ear(char letter, bool claims = true) : letter(letter), claims(claims) {}

    bool ccTouchBegan(Touch&) override {
        heard += letter;
        if (whenPressed) whenPressed();
        // Read after whenPressed has run, so that the callback can still decide about this very
        // press.
        return claims;
    }
    void ccTouchMoved(Touch&) override { heard += '~'; }
    void ccTouchEnded(Touch&) override { heard += static_cast<char>(std::toupper(letter)); }
    void ccTouchCancelled(Touch&) override { heard += {'!', letter}; }
    void ccTouchesBegan(const Touches& touches) override { ccTouchBegan(*touches[0]); }
    // Notes the size of the set, which shows whether a finger claimed elsewhere was left out.
    void ccTouchesMoved(const Touches& touches) override { heard += format("%zu~", touches.size()); }
    void ccTouchesEnded(const Touches& touches) override { ccTouchEnded(*touches[0]); }

    char letter;
    bool claims;
    std::function<void()> whenPressed;
};

class TouchDispatcherTest : public EngineTest {
protected:
    static std::string tapAndListen() {
        tap(Point(1, 1));
        // Empties the string as it returns it, so that the next tap is judged by itself.
        return std::exchange(heard, {});
    }

    TouchDispatcher& dispatcher_ = TouchDispatcher::shared();
};

TEST_F(TouchDispatcherTest, TargetedDelegatesComeFirstByPriorityUntilOneSwallows) {
    Ear standard('s'), passing('p', false), sharing('h'), swallowing('w');
    dispatcher_.addStandardDelegate(&standard, -100);
    dispatcher_.addTargetedDelegate(&swallowing, 3, true);
    dispatcher_.addTargetedDelegate(&passing, 1, true);
    dispatcher_.addTargetedDelegate(&sharing, 2, false);
    dispatcher_.addTargetedDelegate(&sharing, 2, false);
    // p declines, h claims without swallowing, and w swallows, so s hears nothing in spite of its
    // -100. h was added twice but is heard once, and the releases reach just the two that claimed.
    EXPECT_EQ(tapAndListen(), "phwHW");

    dispatcher_.setPriority(0, &swallowing);
    EXPECT_EQ(tapAndListen(), "wW");
    dispatcher_.removeDelegate(&swallowing);
    // Removing a delegate that is already gone must change nothing.
    dispatcher_.removeDelegate(&swallowing);
    EXPECT_EQ(tapAndListen(), "phsHS");
}

TEST_F(TouchDispatcherTest, TheTargetedDelegatesAreListedInTheOrderThatATouchMeetsThem) {
    Ear standard('s'), late('l', false), early('e', false), equal('q', false), gone('g');
    dispatcher_.addStandardDelegate(&standard, -100);
    dispatcher_.addTargetedDelegate(&late, 5, true);
    dispatcher_.addTargetedDelegate(&early, 1, true);
    dispatcher_.addTargetedDelegate(&gone, 0, true);
    dispatcher_.addTargetedDelegate(&equal, 5, false);
    dispatcher_.removeDelegate(&gone);
    // Of two delegates with equal priority the one added later comes first.
    const std::vector<TouchDelegate*> order{&early, &equal, &late};
    EXPECT_EQ(dispatcher_.targetedDelegates(), order);
    EXPECT_EQ(tapAndListen(), "eqlsS");
    dispatcher_.setDispatchEvents(false);
    EXPECT_TRUE(dispatcher_.targetedDelegates().empty());
}

TEST_F(TouchDispatcherTest, AClaimedFingerGetsItsMovesAndItsEndAndTheOthersGoToTheStandardDelegates) {
    Ear standard('s'), choosy('c');
    // Claims the first finger and declines the second; the lambda keeps its own flag between the
    // presses.
    choosy.whenPressed = [&, first = true]() mutable { choosy.claims = std::exchange(first, false); };
    dispatcher_.addStandardDelegate(&standard, 0);
    dispatcher_.addTargetedDelegate(&choosy, 0, true);
    touchDown({1, 1}, 0);
    touchDown({2, 2}, 1);
    const TouchDispatcher::Input both[] = {{0, {5, 5}}, {1, {6, 6}}};
    dispatcher_.handle(TouchDispatcher::Phase::Moved, both);
    touchUp({5, 5}, 0);
    touchUp({6, 6}, 1);
    // Finger 0 gives "c" and is claimed, finger 1 gives "cs". Of the joint move, choosy gets "~"
    // for its finger and the standard delegate a set of one, "1~".
    EXPECT_EQ(heard, "ccs~1~CS");
}

TEST_F(TouchDispatcherTest, DelegatesMayComeAndGoInMidDispatch) {
    Ear first('a', false), removed('b'), added('c');
    first.whenPressed = [&] {
        dispatcher_.removeDelegate(&first);
        dispatcher_.removeDelegate(&removed);
        dispatcher_.addTargetedDelegate(&added, 5, true);
    };
    dispatcher_.addTargetedDelegate(&first, 0, true);
    dispatcher_.addTargetedDelegate(&removed, 1, true);
    // b is removed before its turn, and c, added during the dispatch, has to wait for the next
    // touch.
    EXPECT_EQ(tapAndListen(), "a");
    EXPECT_EQ(tapAndListen(), "cC");
}

TEST_F(TouchDispatcherTest, ASceneChangeCancelsTheFingerThatIsDown) {
    Ear ear('a');
    dispatcher_.addTargetedDelegate(&ear, 0, true);
    touchDown({1, 1});
    Director::shared().replaceScene(Scene::create(), Transition::fade(0.2f));
    // This finger comes down while the fade is running and must not be heard.
    touchDown({1, 1}, 1);
    step(0.5f);
    touchUp({1, 1});
    touchUp({1, 1}, 1);
    // Neither release is heard: the first finger was cancelled and the second never began.
    EXPECT_EQ(heard, "a!a");
}

}  // namespace
}  // namespace engine

/*
 * Drives SCML menus with simulated touches and checks which items report a release. The fixture
 * writes fonts, a button with a nested label, a toggle and a menu that nests both, then plays the
 * menu; tests touch fixed points and read the names that the recording menu collected. Playing the
 * same file again puts a second menu over the same points, which shows who receives a touch. Names
 * pile up during a test, so one list at the end can stand for several taps in order.
 */
#include "Classes/Application/Text/Fonts.h"
#include "Tests/Classes/Extensions/Spriter/SpriterTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RecordingMenu : SpriterAnimMenu {
    // The name is stored before the menu may leave its parent, so a release that closes the menu
    // is still recorded.
    void onTouchUp(SpriterAnimMenuItem& item, Point) override {
        released.push_back(item.getname());
        if (closesOnRelease) removeFromParent();
    }

    std::vector<std::string> released;
    bool closesOnRelease = false;
};

class SpriterAnimMenuTest : public SpriterTest {
protected:
    // File units are halved on stage: the button's 200,200 becomes a lower left corner at 100,100,
    // and this is the centre of its 100 by 40 box.
    static constexpr Point kButton{150, 120};
    static constexpr Point kToggle{350, 120};
    static constexpr Point kNowhere{700, 500};

    SpriterAnimMenuTest() {
        writeFont();
        for (const std::string& font : {Fonts::body(), Fonts::buttonsLargeA_Font(), Fonts::buttonsLargeB_Font()})
            writeDataFile(font, *FileSystem::shared().read("font.fnt"));
        writeWidget("power_count", "SCMLBMFontLabel offset='{3,4}'", "<font name='unknown'/><color/><width/><string/>",
                    "");
        writeWidget(
            "button", "SCMLButton padding_left='10'",
            "<normal_anim name='idle'/><selected_anim name='down'/><disabled_anim name='grey'/>" + nest("power_count"),
            animation("idle", {{0, {"folder='1' scale_x='3'"}}}) + animation("down") + animation("grey"));
        writeWidget("toggle", "SCMLToggle",
                    "<disabled_anim name='grey'/><toggle_state id='on' normal='idle' selected='down'/>"
                    "<toggle_state id='off' normal='off' selected='down'/>",
                    animation("idle") + animation("off") + animation("down") + animation("grey"));
        // Both animations place the items alike, so when a test plays the disappear animation the
        // items are still under the touch points, and a missing release is due to the animation.
        const std::vector<Key> layout{
            {0, {"folder='1' x='200' y='200' pivot_y='0'", "folder='1' file='1' x='600' y='200' pivot_y='0'"}}};
        path_ = writeWidget("menu", "SCMLMenu", "<disappear_anim name='away'/>" + nest("button") + nest("toggle", 1),
                            animation("idle", layout) + animation("away", layout));
        menu_ = play<RecordingMenu>(path_);
        button_ = menu_->getObjectWithId<SpriterAnimMenuItemButton>("button");
        toggle_ = menu_->getObjectWithId<SpriterAnimMenuItemToggle>("toggle");
    }

    std::string path_;
    Ref<RecordingMenu> menu_;
    Ref<SpriterAnimMenuItemButton> button_;
    Ref<SpriterAnimMenuItemToggle> toggle_;
};

TEST_F(SpriterAnimMenuTest, ReportsOnlyAReleaseOnAnItemThatCanBePressed) {
    touchDown(kButton);
    EXPECT_TRUE(button_->isCurrentAnimation("down"));
    touchMove(kNowhere);
    EXPECT_TRUE(button_->isCurrentAnimation("idle"));
    touchUp(kNowhere);
    // The button's corner is at x 100 and padding_left adds 10, so its box starts at 90: 89 misses
    // here and 91 hits below.
    tap({89, 120});
    EXPECT_THAT(menu_->released, IsEmpty());

    tap({91, 120});
    // The release counts for the item under the finger at the end, so this drag yields the toggle;
    // the button in the list comes from the tap at 91.
    drag(kButton, kToggle);
    button_->runAnimation("grey");
    tap(kButton);
    menu_->runAnimation("away");
    tap(kToggle);
    EXPECT_THAT(menu_->released, ElementsAre("button", "toggle"));
}

TEST_F(SpriterAnimMenuTest, LeavingTheStageDropsThePressAndTouchesForGood) {
    touchDown(kButton);
    const Ref<Node> stage = menu_->getParent();
    // Without cleanup the menu can be added back, yet it stays deaf: neither the finger lifted
    // afterwards nor a new tap is reported.
    menu_->removeFromParentAndCleanup(false);
    EXPECT_FALSE(button_->getselected() || menu_->gettrackedItem());
    EXPECT_EQ(menu_->getstate(), SpriterAnimMenuState::Idle);
    stage->addChild(menu_);
    touchUp(kButton);
    tap(kButton);
    EXPECT_THAT(menu_->released, IsEmpty());
}

TEST_F(SpriterAnimMenuTest, APressThatIsInterruptedReleasesNothing) {
    struct Interruption {
        const char* what;
        std::function<void()> interrupt;
        bool buttonStays;
    };
    // The row that removes the button has to be last, because the button is not put back and a
    // later row could not press it.
    const Interruption interruptions[] = {
        {"touch switched off", [this] { menu_->setisTouchEnabled(false); }, true},
        {"made modal", [this] { menu_->setisModal(true); }, true},
        {"button taken away", [this] { button_->removeFromParent(); }, false},
    };
    for (const auto& [what, interrupt, buttonStays] : interruptions) {
        touchDown(kButton);
        ASSERT_TRUE(button_->getselected()) << what;
        interrupt();
        // The press must be gone at once, before the finger lifts; a button that was taken away is
        // exempt from this check.
        EXPECT_TRUE(!buttonStays || !button_->getselected()) << what;
        touchUp(kButton);
        EXPECT_THAT(menu_->released, IsEmpty()) << what;
        menu_->setisTouchEnabled(true);
        menu_->setisModal(false);
    }
}

TEST_F(SpriterAnimMenuTest, ToggleCyclesThroughItsStates) {
    EXPECT_EQ(toggle_->toggleState(), "on");
    touchDown(kToggle);
    EXPECT_TRUE(toggle_->isCurrentAnimation("down"));
    touchUp(kToggle);
    // The touch above moved the toggle from on to off, and a name that matches no state leaves it
    // there.
    toggle_->setToggleState("unknown");
    EXPECT_EQ(toggle_->toggleState(), "off");
    EXPECT_TRUE(toggle_->isCurrentAnimation("off"));
    tap(kToggle);
    EXPECT_EQ(toggle_->toggleState(), "on");
    // With two states, stepping back from the first wraps round to the last.
    toggle_->previousState();
    EXPECT_EQ(toggle_->toggleState(), "off");
    toggle_->runAnimation("grey");
    tap(kToggle);
    // While its disabled animation shows, the toggle is in no state, and a tap does not bring it
    // back to one.
    EXPECT_EQ(toggle_->toggleState(), "");
}

TEST_F(SpriterAnimMenuTest, HitsTheHighestItemFirstInABoxOfAtLeast25Points) {
    const Point corner = toggle_->convertToWorldSpace({});
    toggle_->setContentSize({10, 10});
    // A 10 point side is widened to 25, 7.5 on each end, so the box runs from -7.5 to 17.5 with
    // the lower edge included. The first two taps hit; 18 and -8 fall outside.
    for (const Point offset : {Point(-7.5f, -7.5f), Point(17, 17), Point(18, 5), Point(5, -8)}) tap(corner + offset);
    toggle_->setContentSize({1, 1});
    // A 1 by 1 item is not widened, or both taps would hit and the list below would hold four
    // names instead of three.
    for (const Point offset : {Point(1, 1), Point(2, 0)}) tap(corner + offset);
    EXPECT_THAT(menu_->released, ElementsAre("toggle", "toggle", "toggle"));

    // The toggle over the right half of the button.
    menu_->released.clear();
    toggle_->setContentSize(button_->getContentSize());
    toggle_->setPosition(button_->getPosition() + Point(50, 0));
    tap(kButton + Point(25, 0));
    // The tapped point, 175,120, lies in both boxes. Lowering the toggle's z order hands the same
    // tap to the button.
    toggle_->setZOrder(-1);
    tap(kButton + Point(25, 0));
    EXPECT_THAT(menu_->released, ElementsAre("toggle", "button"));
}

TEST_F(SpriterAnimMenuTest, ModalMenuSwallowsWhatItDoesNotAcceptWithoutFiring) {
    menu_->setisModal(true);
    // A second menu at the same points with ordinary priority; whatever the modal menu lets
    // through would be recorded here.
    const auto plain = play<RecordingMenu>(path_);
    tap(kButton);
    menu_->setVisible(false);
    tap(kButton);
    menu_->setVisible(true);

    touchDown(kToggle);
    // A second finger neither releases the button nor disturbs the toggle held by the first.
    touchDown(kButton, 1);
    touchUp(kButton, 1);
    EXPECT_TRUE(toggle_->getselected());
    // The menu now leaves its parent while it is still reporting the release, and must end up
    // remembering no item.
    menu_->closesOnRelease = true;
    touchUp(kToggle);
    EXPECT_THAT(menu_->released, ElementsAre("button", "toggle"));
    EXPECT_FALSE(menu_->getfocusItem() || menu_->gettrackedItem());
    EXPECT_THAT(plain->released, IsEmpty());
    tap(kButton);
    EXPECT_THAT(plain->released, ElementsAre("button"));
}

TEST_F(SpriterAnimMenuTest, ModalMenusTakeTheNextPriorityHoweverOftenOthersWereCleanedUp) {
    menu_->setisModal(true);
    menu_->removeFromParent();
    // The second cleanup must not count the menu out twice: the next modal menu below still gets
    // -130, the first modal priority.
    menu_->cleanup();
    const auto first = play<RecordingMenu>(path_);
    const auto second = play<RecordingMenu>(path_);
    const auto rival = play<RecordingMenu>(path_);
    const auto priority = [](const SpriterAnimMenu& menu) { return TouchDispatcher::shared().priorityOf(&menu); };
    first->setisModal(true);
    second->setisModal(true);
    EXPECT_EQ(priority(*first), -130);
    EXPECT_EQ(priority(*second), -131);

    // Lower numbers are served first, so second at -131 beats both menus at -130.
    rival->setHandlerPriority(-130);
    tap(kButton);
    EXPECT_THAT(second->released, ElementsAre("button"));
    second->removeFromParent();
    rival->setHandlerPriority(-131);
    tap(kButton);
    EXPECT_THAT(rival->released, ElementsAre("button"));
    rival->setHandlerPriority(-129);
    tap(kButton);
    EXPECT_THAT(first->released, ElementsAre("button"));

    // Leaving the stage and then losing the modal flag frees one place, not two: first still holds
    // -130, so rival gets -131.
    second->setisModal(false);
    rival->setisModal(true);
    EXPECT_EQ(priority(*second), -129);
    EXPECT_EQ(priority(*rival), -131);
}

TEST_F(SpriterAnimMenuTest, ClaimsForATouchWhatItsPressWouldTakeWithoutPressing) {
    const auto claim = [this](Point point) {
        const Touch touch(0, point);
        const SpriterAnimMenu::Claim claim = menu_->claimFor(touch);
        return std::pair(claim.taken, static_cast<Node*>(claim.item));
    };
    EXPECT_EQ(claim(kButton), std::pair(true, static_cast<Node*>(button_.get())));
    EXPECT_TRUE(button_->isCurrentAnimation("idle"));
    EXPECT_EQ(claim(kNowhere), std::pair(false, static_cast<Node*>(nullptr)));
    button_->disable();
    EXPECT_EQ(claim(kButton), std::pair(false, static_cast<Node*>(nullptr)));
    menu_->setswallowTouchesInBounds(true);
    // A disabled button is no item to press, but with this switch its box still takes the touch.
    EXPECT_EQ(claim(kButton), std::pair(true, static_cast<Node*>(nullptr)));
    menu_->setisModal(true);
    EXPECT_EQ(claim(kNowhere), std::pair(true, static_cast<Node*>(nullptr)));
    // A hidden modal menu goes on taking touches; once it is no longer modal it takes none, even
    // with swallowing in bounds still on.
    menu_->setVisible(false);
    EXPECT_EQ(claim(kToggle), std::pair(true, static_cast<Node*>(nullptr)));
    menu_->setisModal(false);
    EXPECT_EQ(claim(kToggle), std::pair(false, static_cast<Node*>(nullptr)));
    EXPECT_THAT(menu_->released, IsEmpty());
}

TEST_F(SpriterAnimMenuTest, MaySwallowTouchesOnItsChildrenAndLeavesWithAnEndAction) {
    const auto front = play<RecordingMenu>(path_);
    // One below the usual priority, so this menu is asked before the one underneath.
    front->setHandlerPriority(SpriterAnimMenu::kTouchPriority - 1);
    front->getObjectWithId<SpriterAnimMenuItem>("button")->disable();
    front->setswallowTouchesInBounds(true);
    tap(kButton);
    EXPECT_THAT(menu_->released, IsEmpty());
    front->setswallowTouchesInBounds(false);
    tap(kButton);
    EXPECT_THAT(menu_->released, ElementsAre("button"));

    front->closeToRandomEdgeWithEndAction(removeSelf());
    EXPECT_FLOAT_EQ(front->animationDurationLeft(), 0.4f);
    // Closing takes 0.4 seconds: at 0.3 the menu is still on stage, at 0.5 the end action has
    // removed it.
    step(0.3f);
    EXPECT_TRUE(front->getParent());
    step(0.2f);
    EXPECT_FALSE(front->getParent());
}

TEST_F(SpriterAnimMenuTest, CaptionsShrinkToFitAndRiseWhenPressed) {
    for (const auto& [text, scale] : {std::pair{"", 1.0f}, {"AB", 1}, {"BBBBBBBBBBBB", 0.5f}}) {
        button_->setMenuItemLabel(text);
        EXPECT_NEAR(button_->getlabelNormal()->getScale(), scale, 0.01) << text;
    }
    button_->setignoreTouches(true);
    touchDown(kButton);
    EXPECT_TRUE(button_->getlabelPressed()->isVisible() && !button_->getlabelNormal()->isVisible());
    EXPECT_TRUE(button_->isCurrentAnimation("idle"));
    // The centre of the 100 by 40 button is 50,20; the pressed caption sits 6 points higher.
    EXPECT_EQ(button_->getlabelPressed()->getPosition(), Point(50, 26));

    button_->setContentSize({30, 30});
    button_->setMenuItemLabel("AB");
    EXPECT_EQ(button_->getlabelNormal()->getScale(), 1);
}

TEST_F(SpriterAnimMenuTest, LabelWithHalfItsSettingsStillShowsTextUnscaled) {
    auto* label = menu_->getObjectWithId<SpriterAnimBMFontLabel>("power_count");
    ASSERT_TRUE(label && label->getlabel());
    label->setLabelText("AB");
    EXPECT_EQ(label->getlabel()->getString(), "AB");
    EXPECT_EQ(label->getlabel()->getColor(), (Color3B{170, 255, 13}));
    EXPECT_THAT(label->convertToWorldSpace(label->getlabel()->getPosition()),
                isNear(kButton - Point(50, 20) + Point(3, 4)));
    // The button's idle pose gives the nested label scale_x='3', which must not stretch its text.
    EXPECT_EQ(label->getScaleX(), 1);
}

}  // namespace
}  // namespace ombrelast

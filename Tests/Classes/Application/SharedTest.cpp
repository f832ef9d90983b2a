/*
 * Checks the shared helpers for random ranges, angles, pop-ups, bounces, tooltips and pulsing
 * labels. The first two are plain calculations; the others put nodes on stage and step the time,
 * to see where an animation stands midway and what it leaves behind.
 */
#include "Classes/Application/Shared.h"

#include <set>

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Utils.h"
#include "Tests/Engine/Render/PictureTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;

class SharedTest : public PictureTest {
protected:
    // The medium display is the one whose sheets end in "-hd", as the sheet written for the
    // tooltips does.
    SharedTest() { Utils::setResolutionDisplay(ResolutionDisplay::Medium); }
};

// Collects the distinct results of 200 draws. With three possible values, the chance of missing
// one is negligible.
std::set<int> drawsFrom(const char* range) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Shared::intInRangeFromString(range));
    return seen;
}

TEST_F(SharedTest, DrawsFromRangesWithoutTheirTop) {
    EXPECT_THAT(drawsFrom("2-5"), ElementsAre(2, 3, 4));
    // The ends may come in either order. Equal ends still give their one number, a single number
    // stands for itself, and an empty text counts as 0.
    EXPECT_THAT(drawsFrom("5-2"), ElementsAre(2, 3, 4));
    EXPECT_THAT(drawsFrom("3-3"), ElementsAre(3));
    EXPECT_THAT(drawsFrom("7"), ElementsAre(7));
    EXPECT_THAT(drawsFrom(""), ElementsAre(0));
    EXPECT_FLOAT_EQ(Shared::floatInRangeFromString("1.5"), 1.5f);
    EXPECT_EQ(Shared::intInRange({4, 0}), 4);
}

// Angles are taken round the circle: -30 is 330 and 420 is 60, and both ends belong to the range.
// -60 means 300, so 290 lies just outside. Equal ends stand for the full circle.
TEST_F(SharedTest, AngleRangesPassThroughZero) {
    for (const float angle : {10, 330, -30, 60, 420}) EXPECT_TRUE(Shared::isAngleInRange(angle, {300, 60})) << angle;
    EXPECT_FALSE(Shared::isAngleInRange(180, {300, 60}));
    EXPECT_FALSE(Shared::isAngleInRange(290, {-60, 60}));
    EXPECT_TRUE(Shared::isAngleInRange(180, {45, 45}));
}

TEST_F(SharedTest, APopUpLandsWhereItStoodAndLeavesByItsHeight) {
    const Ref<Node> popUp = add(Node::create());
    popUp->setContentSize({10, 300});
    Shared::runPopupShowAnimation(popUp, 0.5f);
    // The show starts one height above the resting place, here 300, and the hide ends one height
    // below it.
    EXPECT_EQ(popUp->getPosition(), Point(0, 300));
    step(0.6f);
    EXPECT_THAT(popUp->getPosition(), isNear({0, 0}));

    bool gone = false;
    Shared::runPopupHideAnimation(popUp, false, 0.5f, [&] { gone = true; });
    ASSERT_TRUE(stepUntil([&] { return gone; }, 0.6f));
    EXPECT_THAT(popUp->getPosition(), isNear({0, -300}));
}

TEST_F(SharedTest, ASecondBounceDoesNotChangeTheRestingScale) {
    const Ref<Node> item = add(Node::create());
    item->setScale(2);
    Shared::doJellyBounceForItem(item);
    step(0.1f);
    EXPECT_GT(item->getScale(), 2.1f);
    // Begun while the first bounce still has the item above 2.1. Taking that for the resting scale
    // would leave the item larger after every tap.
    Shared::doJellyBounceForItem(item);
    step(0.4f);
    EXPECT_FLOAT_EQ(item->getScale(), 2);
}

TEST_F(SharedTest, TooltipsHiddenTogetherEachFadeAndGo) {
    writeSheetOf("tutorial_shared-hd", {"tutorial_004.png", "004a.png"});
    writeFont();
    // The tooltip's font gets the contents of the test font, under the name the tooltip asks for.
    writeDataFile(Fonts::tutorial_Font(), *readFile(Utils::configPath("font.fnt")));
    const Ref<Node> first = add(Shared::createTooltip("AB", {100, 100}, TUTORIAL_BOX_ARROW_POS::Left, {1, 2}));
    const Ref<Node> second = add(Shared::createTooltip("BA", {200, 100}, TUTORIAL_BOX_ARROW_POS::None));
    const Node& box = *first->getChildren().at(0);
    // The last term of each coordinate is the offset {1, 2} that was passed in, which makes the
    // position (5, 9).
    EXPECT_EQ(box.getPosition(), Point(20 - 16 + 1, 7 + 2));

    Shared::hideTooltip(first);
    Shared::hideTooltip(second);
    // Both are halfway through their fade here; after the second half neither is left in the
    // scene.
    step(0.15f);
    EXPECT_LT(box.getOpacity(), 200);
    step(0.15f);
    EXPECT_EQ(scene().getChildrenCount(), 0);
}

TEST_F(SharedTest, ALabelHasOnePulsingCopyAtMost) {
    writeFont();
    const Ref<LabelBMFont> label = add(LabelBMFont::create("AB", "font.fnt"));
    Shared::setPulseLabel(label, "font.fnt");
    const Ref<LabelBMFont> copy = Shared::setPulseLabel(label, "font.fnt");
    step(1);
    // The label and one copy: the second call took the place of the first copy instead of adding
    // another.
    EXPECT_EQ(scene().getChildrenCount(), 2);
    EXPECT_NEAR(copy->getOpacity(), 200, 8);
}

}  // namespace
}  // namespace ombrelast

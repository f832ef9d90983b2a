/*
 * Checks the hero menu in two ways: what its taps do to the shown and the equipped hero, and where
 * its board stands in windows of different sizes. In both, the menu is set up with
 * initWithDelegate(), then reInit(), and only then added and given time to appear. Calling
 * reInit() again stands for reopening the menu, which must return to the equipped hero and to the
 * same place. The equipped hero lives in the shared PlayerProfile, so the first test sets it
 * before building the menu.
 */
#include "Classes/Scenes/HeroMenu/FlyHeroMenu.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;

class FlyHeroMenuTest : public GameTest {
protected:
    /// The length of each stat bar, in fifths of the full one.
    static std::vector<int> statPoints(const FlyHeroMenu& menu) {
        std::vector<int> points;
        for (const Sprite* bar : nodesOfClass<Sprite>(menu)) {
            if (bar->debugName() != "levelbar.png") continue;
            // A bar is shortened by cutting its texture, so the cut width against the whole frame
            // gives the points: 80 of 200 makes 2. Rounding absorbs small errors of the division.
            const float full = SpriteFrameCache::shared().spriteFrameByName("levelbar.png")->getRect().size.width;
            points.push_back(static_cast<int>(std::lround(bar->getTextureRect().size.width / full * 5)));
        }
        return points;
    }
};

TEST_F(FlyHeroMenuTest, EquipsTheHeroOnShowAndReopensOnTheEquippedOne) {
    // The equip button is tapped by its place in the window, so this point has to follow any
    // change of the layout.
    constexpr Point kEquip{470, 124};
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.setEquippedHero(1);
    const auto menu = make<FlyHeroMenu>();
    ASSERT_TRUE(menu->initWithDelegate(nullptr));
    menu->reInit();
    add(menu);
    step(2);

    EXPECT_EQ(menu->selectedHeroButton(), menu->heroButtonFromID(1));
    EXPECT_FALSE(menu->heroButtonFromID(5));
    // Three thumbs tapped in a row must leave one hero shown, one description and one pilot's
    // voice, not several on top of each other.
    for (const char* thumb : {"HeroPlane2", "HeroPlane3", "HeroPlane5"}) tap(*menu->heroButtonFromString(thumb));
    EXPECT_EQ(menu->getShownHero(), 3);
    EXPECT_EQ(menu->selectedHeroButton(), menu->heroButtonFromID(3)) << "its frame stays drawn";
    EXPECT_THAT(statPoints(*menu), ElementsAre(5, 2, 4));
    EXPECT_EQ(std::ranges::count(nodesOfClass<LabelBMFont>(*menu), localized("FLYING_HERO_MENU_DESCRIPTION_HEROPLANE3"),
                                 &LabelBMFont::getString),
              1);
    EXPECT_EQ(std::ranges::count_if(
                  sounds_, [](const PlayedSound& sound) { return sound.path.find("_0") != std::string::npos; }),
              1)
        << "only the first pilot speaks";
    tap(kEquip);
    EXPECT_EQ(profile.getEquippedHero(), 3);
    EXPECT_FALSE(menu->heroButtonFromID(1)->getTick().isVisible());
    EXPECT_TRUE(menu->heroButtonFromID(3)->getTick().isVisible());

    // Hero 4 is merely looked at, not equipped, so reopening must go back to 3.
    tap(*menu->heroButtonFromID(4));
    menu->setPosition({0, 0});
    menu->reInit();
    EXPECT_EQ(menu->getShownHero(), 3);
    // Hero 3 is already equipped, so this tap takes it off, and 0 stands for no hero.
    tap(kEquip);
    EXPECT_EQ(profile.getEquippedHero(), 0);
}

/// By the frame's height: the small, medium and large display classes.
class FlyHeroMenuPlaceTest : public GameTest, public testing::WithParamInterface<float> {
protected:
    // Keeps the window at four to three: a height of 768 gives a width of 1024.
    FlyHeroMenuPlaceTest() : GameTest({GetParam() * 4 / 3, GetParam()}) {}

    /// The board and, on the large class only, the header above it.
    static std::vector<Node*> backdrop(const FlyHeroMenu& menu) {
        std::vector<Node*> found;
        for (const Ref<Node>& child : menu.getChildren()) {
            // The backdrop is told apart by its z order of -1. The test relies on the board coming
            // first in the list.
            if (child->getZOrder() == -1) found.push_back(child);
        }
        return found;
    }

    static Point middleOf(const Node& node) { return node.convertToWorldSpace(node.getContentSize().center()); }
};

TEST_P(FlyHeroMenuPlaceTest, TheBoardIsCentredUnlessTheLargeClassHangsItBelowItsHeader) {
    const auto menu = make<FlyHeroMenu>();
    ASSERT_TRUE(menu->initWithDelegate(nullptr));
    menu->reInit();
    add(menu);
    step(1);
    // On the large class the board hangs lower by a whole number of points; a device factor of 2
    // would make it 112.
    const float drop = isIpadHD() ? std::trunc(56 * typeDevice()) : 0;
    const Point expected = winSize().center() - Point(0, drop);
    ASSERT_EQ(backdrop(*menu).size(), isIpadHD() ? 2u : 1u);
    EXPECT_THAT(middleOf(*backdrop(*menu)[0]), isNear(expected));

    // Closed and opened again as the world map and the defeat screen do it.
    const auto& buttons = menu->getMenu()->getChildren();
    // The close button is found by exclusion, as the first one whose tag is neither 20005 nor
    // within 10001 to 10006. A new button with another tag could be taken for it.
    const auto close = std::ranges::find_if(buttons, [](const Ref<Node>& button) {
        return button->getTag() != 20005 && (button->getTag() < 10001 || button->getTag() > 10006);
    });
    ASSERT_NE(close, buttons.end());
    tap(**close);
    step(1);
    // The test's own reference keeps the menu alive while it has no parent.
    menu->removeFromParentAndCleanup(false);
    menu->setPosition({0, 0});
    menu->reInit();
    menu->getMenu()->setEnabled(true);
    Shared::runPopupShowAnimation(menu, menu->animationDurationLeft());
    add(menu);
    step(1);
    // The same place as before: reopening must not add the drop a second time.
    EXPECT_THAT(middleOf(*backdrop(*menu)[0]), isNear(expected));
}

// One height for each display class, from small to large.
INSTANTIATE_TEST_SUITE_P(DisplayClasses, FlyHeroMenuPlaceTest, testing::Values(300.0f, 768.0f, 1536.0f));

}  // namespace
}  // namespace ombrelast

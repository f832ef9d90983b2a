#include "Classes/Scenes/HeroMenu/FlyHeroMenu.h"

#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

using FlyHeroMenuTest = GameTest;

TEST_F(FlyHeroMenuTest, EquipsTheHeroOnShowAndReopensOnTheEquippedOne) {
    constexpr Point kEquip{470, 124};
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.setEquippedHero(1);
    const auto menu = make<FlyHeroMenu>();
    ASSERT_TRUE(menu->initWithDelegate(nullptr));
    menu->reInit();
    add(menu);
    step(2);

    for (const int thumb : {2, 3, 5}) tap(*menu->heroButtonFromID(thumb));
    EXPECT_EQ(menu->getShownHero(), 3);
    EXPECT_EQ(std::ranges::count_if(
                  sounds_, [](const PlayedSound& sound) { return sound.path.find("_0") != std::string::npos; }),
              1)
        << "only the first pilot speaks";
    tap(kEquip);
    EXPECT_EQ(profile.getEquippedHero(), 3);
    EXPECT_FALSE(menu->heroButtonFromID(1)->getTick().isVisible());
    EXPECT_TRUE(menu->heroButtonFromID(3)->getTick().isVisible());

    tap(*menu->heroButtonFromID(4));
    menu->setPosition({0, 0});
    menu->reInit();
    EXPECT_EQ(menu->getShownHero(), 3);
    tap(kEquip);
    EXPECT_EQ(profile.getEquippedHero(), 0);
}

}  // namespace
}  // namespace ombrelast

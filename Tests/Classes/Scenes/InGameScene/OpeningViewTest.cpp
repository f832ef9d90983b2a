#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Classes/Scenes/InGameScene/MapLayer.h"
#include "Tests/Support/LevelTest.h"
#include "Tests/Support/OnScreen.h"

namespace ombrelast {
namespace {

/// The view in which a level waits for the player's first tap, in windows from 4:3 to 16:9 and from 480 high up.
class OpeningViewTest : public LevelTest, public testing::WithParamInterface<Size> {
protected:
    OpeningViewTest() : LevelTest(GetParam()) {}
};

TEST_P(OpeningViewTest, NoBuoyLiesUnderAHudButton) {
    constexpr int kShippedLevels = 12;
    const std::set<std::string> kWaveCalls{"nw_indicator_ring.png", "nw_indicator_land.png", "nw_indicator_sky.png",
                                           "nw_indicator_arrow.png"};
    for (int number = 1; number <= kShippedLevels; ++number) {
        // A player with a hero has the most buttons: the hero's stands beside the counters.
        profile().unlockHeroes();
        profile().setEquippedHero(1);
        openLevel(number);
        ASSERT_TRUE(hud().relicPowersMenu()->isRowOut()) << "map " << number << ": the relic row is out at the start";
        for (const char* name : {"info_hud.png", "button_pause_A.png", "button_START.png", "FA_frame.png",
                                 "turtle_toggle", "cannon_toggle", "voodoo_doll.png"}) {
            ASSERT_EQ(picturesOnScreen(hud(), {name}).size(), 1) << "map " << number << ": " << name;
        }
        std::vector<Rect> buttons = hudButtonsOnScreen(hud());
        const std::vector<Rect> calls = picturesOnScreen(hud(), kWaveCalls);
        ASSERT_FALSE(calls.empty()) << "map " << number << ": a wave's call";
        buttons.insert(buttons.end(), calls.begin(), calls.end());

        for (const Ref<Buoy>& buoy : logic().getBuoys()) {
            // The float as it rocks, not the ripples around it nor the sprite's transparent margin.
            const Rect painted = paintedOnScreen(*buoy, "idle");
            for (const Rect& button : buttons) {
                EXPECT_FALSE(overlap(painted, button)) << "map " << number << ": the buoy at "
                                                       << testing::PrintToString(buoy->getPosition() / typeDevice())
                                                       << " under the button at " << testing::PrintToString(button);
            }
        }
    }
}

// Every shape from 4:3 to 16:9, each at its smallest height and a large one, in both display classes.
INSTANTIATE_TEST_SUITE_P(Windows, OpeningViewTest,
                         testing::Values(Size(1024, 768), Size(2048, 1536), Size(800, 600), Size(720, 480),
                                         Size(1620, 1080), Size(768, 480), Size(1280, 800), Size(1920, 1200),
                                         Size(800, 480), Size(1280, 768), Size(2400, 1440), Size(854, 480),
                                         Size(1280, 720), Size(1920, 1080), Size(3840, 2160)));

}  // namespace
}  // namespace ombrelast

#include <functional>
#include <set>

#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Classes/Scenes/InGameScene/MapLayer.h"
#include "Tests/Support/LevelTest.h"

namespace ombrelast {
namespace {

/// The view in which a level waits for the player's first tap, in windows from 4:3 to 16:9 and from 480 high up.
class OpeningViewTest : public LevelTest, public testing::WithParamInterface<Size> {
protected:
    OpeningViewTest() : LevelTest(GetParam()) {}

    struct Picture {
        std::string name;
        Rect box;
    };

    /// The HUD's buttons in the opening view, found by their pictures as a player sees them: the counters with the
    /// wave's, the pause, start and hero buttons, the ship's powers, the relic doll with its row, and the wave calls.
    static std::vector<Picture> hudButtons() {
        static const std::set<std::string> kButtons{
            "info_hud.png",          "button_pause_A.png",   "button_START.png",      "FA_frame.png",
            "turtle_toggle",         "cannon_toggle",        "voodoo_doll.png",       "nw_indicator_ring.png",
            "nw_indicator_land.png", "nw_indicator_sky.png", "nw_indicator_arrow.png"};
        std::vector<Picture> found;
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            if (!node.isVisible()) return;
            if (kButtons.contains(node.debugName()) || node.debugName().starts_with("icon_relic_")) {
                found.push_back({node.debugName(), node.nodeToWorldTransform().apply(Rect({}, node.getContentSize()))});
            }
            for (const Ref<Node>& child : node.getChildren()) walk(*child);
        };
        walk(hud());
        return found;
    }

    static bool overlap(const Rect& a, const Rect& b) {
        constexpr float kTouching = 0.5f;
        return a.minX() + kTouching < b.maxX() && b.minX() + kTouching < a.maxX() && a.minY() + kTouching < b.maxY() &&
               b.minY() + kTouching < a.maxY();
    }
};

TEST_P(OpeningViewTest, NoBuoyLiesUnderAHudButton) {
    constexpr int kShippedLevels = 12;
    for (int number = 1; number <= kShippedLevels; ++number) {
        // A player with a hero has the most buttons: the hero's stands beside the counters.
        profile().unlockHeroes();
        profile().setEquippedHero(1);
        openLevel(number);
        ASSERT_TRUE(hud().relicPowersMenu()->isRowOut()) << "map " << number << ": the relic row is out at the start";
        const std::vector<Picture> buttons = hudButtons();
        const auto count = [&](const std::string& name) {
            return std::ranges::count_if(buttons, [&](const Picture& button) { return button.name == name; });
        };
        for (const char* name : {"info_hud.png", "button_pause_A.png", "button_START.png", "FA_frame.png",
                                 "turtle_toggle", "cannon_toggle", "voodoo_doll.png"}) {
            ASSERT_EQ(count(name), 1) << "map " << number << ": " << name;
        }
        ASSERT_GE(count("nw_indicator_ring.png"), 1) << "map " << number << ": a wave's call";

        for (const Ref<Buoy>& buoy : logic().getBuoys()) {
            const Rect seen = *HudLayout::coveredOnScreen(*buoy);
            for (const Picture& button : buttons) {
                EXPECT_FALSE(overlap(seen, button.box))
                    << "map " << number << ": the buoy at "
                    << testing::PrintToString(buoy->getPosition() / typeDevice()) << " under " << button.name << " at "
                    << testing::PrintToString(button.box);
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

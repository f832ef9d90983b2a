/*
 * Plays through visits to the world map: its flags and routes, the briefing of a level, and the
 * dialogs and hints that open over it. A test prepares the profile, opens a new hub and lets time
 * pass, because flags, veils and dialogs move before they settle. It then finds nodes by name,
 * presses them and reads the profile, the fake navigation or the nodes on screen. The profile
 * lasts from one opening to the next, so what a player has seen or won carries over between
 * visits.
 */
#include "Classes/Application/Configuration.h"
#include "Classes/Application/Platform/UserTrackingManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/Achievements/AchievementsScreen.h"
#include "Classes/Scenes/HeroMenu/FlyHeroMenu.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"
#include "Classes/Scenes/MysteryBox/MysteryBox.h"
#include "Classes/Scenes/TechTree/TechTreeMenu.h"
#include "Classes/Scenes/WorldMap/Counters.h"
#include "Classes/Scenes/WorldMap/PlayMenuScene.h"
#include "Tests/Classes/Scenes/FakeNavigation.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// How long the map needs after opening until a newly reached level is unlocked. The knife test
// walks through the same span as 0.1 + 0.9 + 0.6.
constexpr float kKnifeSeconds = 1.6f;
// Waited after a dialog is opened or closed, so that later presses and checks meet it at rest.
constexpr float kSlideSeconds = 0.6f;

class WorldMapTest : public GameTest {
protected:
    explicit WorldMapTest(Size frame = {1280, 768}) : GameTest(frame) {}

    static std::string level(int number) { return format("level%02d.plist", number); }

    // The level is unlocked first and then completed, which lets a test win levels in a row
    // without opening the map in between.
    void win(int number, GamedDifficulty difficulty) {
        profile_.unlockLevel(level(number));
        profile_.completedLevel(level(number), difficulty);
    }

    // Each call builds a new hub on the same profile and navigation, so it counts as another
    // visit. A shorter time catches the map while it is still moving.
    void open(float seconds = kKnifeSeconds) {
        hub_ = PlayMenuScene::createWithDelegate(navigation_, application_->getmapFilenames());
        show(hub_);
        step(seconds);
    }

    // Levels count from 1 and flags from 0. There are flags just for the levels reached, so asking
    // for a later one makes at() throw.
    MapFlag& flag(int number) { return *hub_->getMapLayer().getFlags().at(number - 1); }
    Point placeOf(int number) { return hub_->getMapLayer().convertToWorldSpace(flag(number).getPosition()); }

    // Selects the level without a tap, so the flag need not be in view. The first guide found is
    // returned, so an earlier one must be gone by then.
    LevelGuideLayer& openGuide(int number) {
        hub_->getMapLayer().levelSelected(flag(number));
        step(kSlideSeconds);
        return *nodesOfClass<LevelGuideLayer>().at(0);
    }

    // Gives the first node of that name, or null when there is none. Names repeat, so a test has
    // to know which dialogs are open.
    static Node* named(const std::string& name) {
        const std::vector<Node*> nodes = nodesOfClass<Node>();
        const auto found = std::ranges::find(nodes, name, &Node::debugName);
        return found == nodes.end() ? nullptr : *found;
    }
    // Labels carry their text as debug name, so the localized text finds them in the language now
    // spoken.
    static bool shows(const char* textKey) { return named(localized(textKey)) != nullptr; }
    static void press(const std::string& name) {
        // A missing node ends the press before it is dereferenced, but the test itself goes on.
        ASSERT_TRUE(named(name)) << name;
        tap(*named(name));
    }
    static std::string stateOf(const char* toggle) {
        return as<SpriterAnimMenuItemToggle>(named(toggle))->toggleState();
    }

    PlayerProfile& profile_ = PlayerProfile::sharedInstance();
    Ref<FakeNavigation> navigation_ = make<FakeNavigation>();
    Ref<PlayMenuScene> hub_;
};

TEST_F(WorldMapTest, TheKnifeUnlocksTheNextLevelWhenItHasStoppedShaking) {
    win(1, GamedDifficulty::Easy);
    win(1, GamedDifficulty::Hard);
    win(2, GamedDifficulty::Easy);
    win(2, GamedDifficulty::Challenge);
    win(3, GamedDifficulty::Medium);
    open(0.1f);
    std::vector<FlagType> types;
    for (const MapFlag* each : hub_->getMapLayer().getFlags()) types.push_back(each->getFlagType());
    // The best win decides the flag: level 1 was won on easy and hard and shows hard. Level 4 is
    // next and gets the knife.
    EXPECT_THAT(types, ElementsAre(FlagType::Hard, FlagType::Easy, FlagType::Medium, FlagType::Knife));
    // The challenge won on level 2 stands on its base, above the flag of the difficulty won.
    const auto challenges = std::ranges::count_if(nodesOfClass<MapFlag>(), [&](const MapFlag* each) {
        return each->getFlagType() == FlagType::Challenge && each->getPosition() == flag(2).getPosition() &&
               each->getZOrder() > flag(2).getZOrder();
    });
    EXPECT_EQ(challenges, 1);
    ASSERT_TRUE(named("challenge_base.png"));
    EXPECT_EQ(named("challenge_base.png")->getPosition(), flag(2).getPosition());
    // Just level 1 counts here; the challenge won on level 2 is not a win on hard.
    EXPECT_EQ(profile_.getHardLevelsCompleted(), 1);
    // At 0.1 seconds the knife is still above the upper edge of the window.
    EXPECT_GT(placeOf(4).y, winSize().height);
    const PlayMenuMapPathLayer& routes = *hub_->getMapLayer().getPathLayer();
    const int oldDashes = routes.visibleDashCount();

    step(0.9f);
    EXPECT_EQ(timesPlayed("map_dagger.mp3"), 1);
    // One second after opening the knife has struck and three dashes of the new route have
    // appeared.
    EXPECT_EQ(routes.visibleDashCount(), oldDashes + 3);
    // The knife still shakes, so the tap opens no briefing and the level stays locked until the
    // wait below.
    tap(placeOf(4));
    EXPECT_THAT(nodesOfClass<LevelGuideLayer>(), IsEmpty());
    EXPECT_FALSE(profile_.levelUnlocked(level(4)));

    step(0.6f);
    EXPECT_TRUE(profile_.levelUnlocked(level(4)));
    EXPECT_FALSE(profile_.levelUnlocked(level(5)));
}

TEST_F(WorldMapTest, TheTestersSwitchesOpenEveryLevelAndTheHeroes) {
    for (const auto& key : {Setting::kUnlimitedLevels, Setting::kUnlimitedWinLevels, Setting::kUnlockHeroes})
        UserDefaults::shared().setBool(key, true);
    open(0.1f);
    ASSERT_EQ(hub_->getMapLayer().getFlags().size(), 12u);
    // No level was won, yet with the switches on each of the 12 counts as won on hard.
    for (const MapFlag* each : hub_->getMapLayer().getFlags()) EXPECT_EQ(each->getFlagType(), FlagType::Hard);
    EXPECT_TRUE(profile_.hasUnlockedHeroes());
    EXPECT_FALSE(named("lock_large.png"));
}

TEST_F(WorldMapTest, OnlyATapOpensALevel) {
    open();
    EXPECT_TRUE(shows("TUTORIAL_BOX_SET_SAIL"));
    // A drag of 20 points is no tap, even though it begins on the flag.
    drag(placeOf(1), placeOf(1) + Point(20, 0));
    // Two fingers on the same flag are no tap either.
    touchDown(placeOf(1), 0);
    touchDown(placeOf(1), 1);
    touchUp(placeOf(1), 0);
    touchUp(placeOf(1), 1);
    // The edge of a flag's reach lies between 70 and 80 points to its side: this tap misses, the
    // one at 70 opens the level.
    tap(placeOf(1) + Point(80, 0));
    EXPECT_THAT(nodesOfClass<LevelGuideLayer>(), IsEmpty());

    tap(placeOf(1) + Point(70, 0));
    EXPECT_EQ(nodesOfClass<LevelGuideLayer>().size(), 1u);
    EXPECT_TRUE(profile_.hasSeenTutorial(Tutorial::SetSail));
}

TEST_F(WorldMapTest, AMapFileWithoutLevelsOrRoutesStillOpens) {
    const Value bare = Value::dictionary({{"LevelName", level(1)}});
    // This route is 10 points long, less than the 32 that one dash takes, so it gets none.
    const Value shortRoute = Value::dictionary({{"LevelName", level(1)},
                                                {"MapPosition", "{300, 300}"},
                                                {"BezierPath", Value::dictionary({{"controlPoint_1", "{300, 300}"},
                                                                                  {"controlPoint_2", "{305, 300}"},
                                                                                  {"endPosition", "{310, 300}"}})}});
    const auto levels = [](const Value& entry) {
        Value map;
        // The map starts as an empty value, and this edit gives it a list of levels with one
        // entry.
        map.edit("Levels").append(entry);
        return map;
    };
    const struct {
        const char* what;
        Value map;
        size_t flags;
    } kCases[] = {
        {"no levels", Value::dictionary({{"Title", "map"}}), 0},
        {"empty levels", Value::dictionary({{"Levels", Value::array({})}}), 0},
        {"a level without place or route", levels(bare), 1},
        {"a route too short for a dash", levels(shortRoute), 1},
    };
    std::vector<std::string> folders = FileSystem::shared().getSearchPaths();
    // The test's folder goes first, so the map written there is found before the game's own.
    folders.insert(folders.begin(), dataFolder_.path());
    FileSystem::shared().setSearchPaths(folders);
    for (const auto& [what, map, flags] : kCases) {
        SCOPED_TRACE(what);
        writeDataFile("PlayMenuMap.plist", formatPropertyList(map));
        // Without this a later case would be given the map that an earlier one left in the cache.
        purgePropertyListCache();
        open();
        EXPECT_EQ(hub_->getMapLayer().getFlags().size(), flags);
        EXPECT_EQ(hub_->getMapLayer().getPathLayer()->visibleDashCount(), 0);
        if (flags == 0) {
            // With no flag to bring into view, the map stays at the origin.
            EXPECT_THAT(hub_->getMapLayer().getParent()->getPosition(), isNear({0, 0}));
        }
        press("icon_back_a.png");
        EXPECT_EQ(navigation_->asked.back(), "main menu");
    }
}

// The length between samples is summed and divided by 32, and the fraction is dropped: 313.6 / 32
// = 9.8 gives 9 dashes.
TEST_F(WorldMapTest, ARouteHasADashForEachThirtyTwoPointsOfItsSampledLength) {
    const struct {
        const char* what;
        const char* start;
        const char* control;
        // Scaling stretches the route and not the dashes: at 2 the length is 627.2, and 627.2 / 32
        // = 19.6 gives 19.
        float scale;
        // With the middle point at 640 the route runs out to about 427 and back to about 332 at
        // the last sample. That is some 521 points of travel, or 16 dashes, although its ends are
        // 320 apart.
        int dashes;
    } kCases[] = {
        // Fifty samples reach t = 0.98, so a straight route of 320 is taken as 313.6 long.
        {"straight", "{0, 0}", "{160, 0}", 1, 9},
        {"stretched with the map", "{0, 0}", "{160, 0}", 2, 19},
        {"bent at its start", "{0, 0}", "{0, 0}", 1, 9},
        {"doubling back", "{0, 0}", "{640, 0}", 1, 16},
    };
    for (const auto& [what, start, control, scale, dashes] : kCases) {
        SCOPED_TRACE(what);
        Value map;
        map.edit("Levels").append(Value::dictionary(
            {{"BezierPath",
              Value::dictionary(
                  {{"controlPoint_1", start}, {"controlPoint_2", control}, {"endPosition", "{320, 0}"}})}}));
        const auto routes = PlayMenuMapPathLayer::createWithMapDictionary(map, 1, false);
        routes->setScaleFlat(scale);
        EXPECT_EQ(routes->visibleDashCount(), dashes);
    }
}

class WorldMapWindowTest : public WorldMapTest, public testing::WithParamInterface<Size> {
protected:
    // GetParam is static, so it can be called here although the base that offers it is built after
    // WorldMapTest.
    WorldMapWindowTest() : WorldMapTest(GetParam()) {}
};

TEST_P(WorldMapWindowTest, TheNewestLevelIsInViewAndUnderNoButton) {
    for (int number = 1; number <= 12; ++number) {
        open();
        // The tap goes through the window like a player's, so a button lying over the flag would
        // take it and no guide would open.
        tap(placeOf(number));
        EXPECT_TRUE(Rect({}, winSize()).containsPoint(placeOf(number))) << number;
        const auto guides = nodesOfClass<LevelGuideLayer>();
        ASSERT_EQ(guides.size(), 1u) << number;
        EXPECT_EQ(guides[0]->mapNumber(), number);
        // Winning makes the following level the newest one, which the next round finds on a map
        // opened afresh.
        win(number, GamedDifficulty::Easy);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WorldMapWindowTest,
                         testing::Values(Size(480, 300), Size(1024, 768), Size(1920, 1080)));

TEST_F(WorldMapTest, TheChallengeNeedsAWinAndIsPlayedAsHard) {
    win(1, GamedDifficulty::Easy);
    open();
    openGuide(2);
    // Level 2 is open but not won, so its challenge stays disabled, and the press leaves the
    // medium difficulty chosen.
    press("challenge_button");
    EXPECT_EQ(stateOf("challenge_button"), "disabled");
    EXPECT_EQ(stateOf("difficulty_button_2"), "on");
    EXPECT_EQ(stateOf("anchor_3"), "off");
    press("dismiss_button");
    step(kSlideSeconds);
    EXPECT_THAT(nodesOfClass<DimLayer>(), IsEmpty());

    openGuide(1);
    press("challenge_button");
    EXPECT_TRUE(shows("CHALLANGE_TITLE_LEVEL01"));
    EXPECT_EQ(stateOf("anchor_3"), "on");
    EXPECT_TRUE(profile_.hasSeenTutorial(Tutorial::Difficulties));
    press("battle_button");
    // The second press comes while the briefing is closing; the level must be asked for just once.
    press("battle_button");
    step(kSlideSeconds);
    EXPECT_THAT(navigation_->asked, ElementsAre(level(1)));
    // The battle runs on hard, while the tracking keeps the challenge apart and the challenge
    // manager is switched on.
    EXPECT_EQ(GameLogic::sharedLogic().getDifficulty(), GamedDifficulty::Hard);
    EXPECT_EQ(UserTrackingManager::sharedManager().selectedDifficulty, GamedDifficulty::Challenge);
    EXPECT_TRUE(ChallengeManager::sharedInstance().getActive());

    win(1, GamedDifficulty::Challenge);
    open();
    openGuide(1);
    // The won challenge left hard as the difficulty, so the new briefing starts with the third
    // button on.
    EXPECT_EQ(stateOf("difficulty_button_3"), "on");
    press("challenge_button");
    EXPECT_EQ(stateOf("challenge_button"), "completed_selected");
    // Choosing a plain difficulty drops the challenge but keeps its mark as completed. The battle
    // that follows must then run on easy with the manager off.
    press("difficulty_button_1");
    EXPECT_EQ(stateOf("challenge_button"), "completed");
    EXPECT_FALSE(shows("CHALLANGE_TITLE_LEVEL01"));
    press("battle_button");
    step(kSlideSeconds);
    EXPECT_EQ(GameLogic::sharedLogic().getDifficulty(), GamedDifficulty::Easy);
    EXPECT_FALSE(ChallengeManager::sharedInstance().getActive());
}

TEST_F(WorldMapTest, TheBriefingShowsItsOwnLevelAndTeachesTheDifficultiesOnce) {
    for (int number = 1; number <= 12; ++number) win(number, GamedDifficulty::Easy);
    profile_.setDifficulty(GamedDifficulty::Challenge);  // a challenge is stored as hard, so this is none
    open();
    const auto tips = [] {
        int shown = 0;
        for (const char* key : {"TUTORIAL_BOX_DIFFICULTY_EASY", "TUTORIAL_BOX_DIFFICULTY_MEDIUM",
                                "TUTORIAL_BOX_DIFFICULTY_HARD", "TUTORIAL_BOX_DIFFICULTY_CHALLENGE"})
            shown += shows(key);
        return shown;
    };

    const LevelGuideLayer& guide = openGuide(12);
    EXPECT_THAT(guide.mapImageFile(), testing::StartsWith("level12_preview"));
    const Node* preview = named(Utils::lastPathCompoent(guide.mapImageFile()));
    ASSERT_TRUE(preview);
    // The parents are checked so that the picture and the title are known to sit in their own
    // places in the briefing, not just somewhere on the map.
    EXPECT_EQ(preview->getParent(), named("level_image"));
    const Node* title = named(localized("MAP_NAME_LEVEL12"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getParent(), named("level_name"));
    EXPECT_TRUE(shows("MAP_DESCRIPTION_LEVEL12"));
    // With no usable difficulty stored, the briefing falls back to medium.
    EXPECT_EQ(stateOf("difficulty_button_2"), "on");
    EXPECT_EQ(tips(), 4);

    press("difficulty_button_1");
    step(1);
    EXPECT_EQ(tips(), 0);
    EXPECT_EQ(stateOf("anchor_1"), "on");
    EXPECT_EQ(stateOf("anchor_2"), "off");
    press("dismiss_button");
    step(kSlideSeconds);
    // The first choice ended the lesson, so another level's briefing comes without tips.
    EXPECT_TRUE(named(Utils::lastPathCompoent(openGuide(7).mapImageFile())));
    EXPECT_EQ(tips(), 0);
}

TEST_F(WorldMapTest, EveryBriefingFitsItsPanelInEveryLanguage) {
    // Reaches from 24 to 348 across and from -62 to 178 upwards, in the guide's own coordinates.
    const Rect panel(24, -62, 324, 240);  // about the guide's middle
    for (int number = 1; number <= 12; ++number) win(number, GamedDifficulty::Easy);
    for (const Language language : kEveryLanguage) {
        speak(language);
        // Every level is won already, so there is no new one to wait for.
        open(0);
        for (int number = 1; number <= 12; ++number) {
            SCOPED_TRACE(format("%s %d", localized("LANGUAGE").c_str(), number));
            LevelGuideLayer& guide = openGuide(number);
            const auto boxOf = [&](const char* key) {
                // The number fills the key, so level 7 gives MAP_DESCRIPTION_LEVEL07. The box is
                // moved into the guide's space to be compared with the panel.
                const Node& label = *named(localized(format(key, number)));
                return Rect(guide.convertToNodeSpace(label.convertToWorldSpace({0, 0})), label.getContentSize());
            };
            EXPECT_TRUE(Utils::CCRectContainsRect(panel, boxOf("MAP_DESCRIPTION_LEVEL%02d")));
            // The title and rules of the challenge are measured once it is chosen.
            press("challenge_button");
            const Rect title = boxOf("CHALLANGE_TITLE_LEVEL%02d");
            const Rect rules = boxOf("CHALLANGE_DESCRIPTION_LEVEL%02d");
            EXPECT_TRUE(Utils::CCRectContainsRect(panel, title));
            EXPECT_FALSE(title.intersectsRect(rules));
            // The next openGuide takes the first guide it finds, so this one has to go at once and
            // not slide out.
            guide.removeFromParent();
        }
    }
}

TEST_F(WorldMapTest, AsksForARatingOnceAfterCertainMapsAndPaysOneAnchor) {
    // The request depends on the level finished last, so each call sets one and visits the map
    // again.
    const auto asksAfter = [&](int map) {
        profile_.lastFinishedLevel = map;
        open(2);
        return !nodesOfClass<RateGame>().empty();
    };
    EXPECT_FALSE(asksAfter(5));
    ASSERT_TRUE(asksAfter(3));
    // The open request blocks the button behind it. After its dismissal the same press gets
    // through.
    press("icon_back_a.png");
    EXPECT_THAT(navigation_->asked, IsEmpty());
    press("dismiss_a.png");
    press("icon_back_a.png");
    EXPECT_THAT(navigation_->asked, ElementsAre("main menu"));
    // Map 3 has had its request; a second visit after it brings no other.
    EXPECT_FALSE(asksAfter(3));

    ASSERT_TRUE(asksAfter(8));
    // The rate button is pressed twice, yet the store may open just once and one anchor is paid.
    for (const char* button : {"button_rate_a.png", "button_rate_a.png", "button_wood.png"}) press(button);
    step(2);
    EXPECT_EQ(sent("openAppInGooglePlay").size(), 1u);
    EXPECT_EQ(profile_.getAnchorBalance(), 1);
    EXPECT_EQ(profile_.getAnchorTotalBalance(), 1);
    EXPECT_THAT(nodesOfClass<DimLayer>(), IsEmpty());
    // Once the player has gone to the store, the request does not return.
    EXPECT_FALSE(asksAfter(12));
}

TEST_F(WorldMapTest, HeroesAreLockedAtFirstAndIntroducedOnce) {
    open();
    press("lock_large.png");
    // A locked button gives no click and opens nothing.
    EXPECT_EQ(timesPlayed("button_click.mp3"), 0);
    EXPECT_THAT(nodesOfClass<DimLayer>(), IsEmpty());

    profile_.unlockHeroes();
    open(2);
    EXPECT_FALSE(named("lock_large.png"));
    // Visiting the map with the heroes unlocked also equips the first one.
    EXPECT_EQ(profile_.getEquippedHero(), 1);
    // The introduction comes in two steps: the hint about the aces waits until the first dialog
    // has faded.
    nodesOfClass<TutorialDialog>().at(0)->fadeOut();
    step(kSlideSeconds);
    EXPECT_TRUE(shows("TUTORIAL_BOX_ACES_UNLOCKED"));
    open(2);
    EXPECT_THAT(nodesOfClass<TutorialDialog>(), IsEmpty());
}

TEST_F(WorldMapTest, TheAcesHintGoesOnlyWhenTheirMenuIsFirstMade) {
    profile_.unlockHeroes();
    // The defeat screen of a level made the menu that the map now reuses.
    const auto keptFromALevel = make<FlyHeroMenu>();
    ASSERT_TRUE(keptFromALevel->initWithDelegate(nullptr));
    FlyHeroMenu::setInstance(keptFromALevel);
    open(2);
    nodesOfClass<TutorialDialog>().at(0)->fadeOut();
    step(kSlideSeconds);
    ASSERT_TRUE(shows("TUTORIAL_BOX_ACES_UNLOCKED"));

    hub_->playMenuWidgetFlyingHeroButtonPressed(hub_->getButtonBar());
    step(kSlideSeconds);
    // The hub takes over the menu already made. As that menu was not made here, the hint stays.
    EXPECT_EQ(keptFromALevel->getParent(), hub_.get());
    EXPECT_TRUE(shows("TUTORIAL_BOX_ACES_UNLOCKED"));
    hub_->flyingHeroMenuCloseButtonTouched(keptFromALevel);
    step(kSlideSeconds);

    // With no shared menu left, the next press has to make one, and that takes the hint away.
    FlyHeroMenu::setInstance(nullptr);
    hub_->playMenuWidgetFlyingHeroButtonPressed(hub_->getButtonBar());
    step(kSlideSeconds);
    // The test still holds the old menu, so a new one cannot come to lie at the same address and
    // pass for it.
    EXPECT_NE(FlyHeroMenu::getInstance(), keptFromALevel.get());
    EXPECT_FALSE(shows("TUTORIAL_BOX_ACES_UNLOCKED"));
}

TEST_F(WorldMapTest, TheRatingWaitsForAnotherVisitWhileTheHeroesAreIntroduced) {
    profile_.unlockHeroes();
    profile_.lastFinishedLevel = 3;
    open(2);
    EXPECT_EQ(nodesOfClass<TutorialDialog>().size(), 1u);
    // One introduction at a time: the request for a rating is put off, not dropped, and comes with
    // the next visit.
    EXPECT_THAT(nodesOfClass<RateGame>(), IsEmpty());
    open(2);
    EXPECT_EQ(nodesOfClass<RateGame>().size(), 1u);
}

TEST_F(WorldMapTest, TheUpgradeHintReturnsUntilTheTreeIsOpenedAndTheTreeIsKept) {
    win(1, GamedDifficulty::Easy);
    // Level 2 is unlocked beforehand, so the map has no new level to bring in on these visits.
    profile_.unlockLevel(level(2));
    for (int visit = 0; visit < 2; ++visit) {
        open();
        EXPECT_TRUE(shows("TUTORIAL_BOX_UPGRADE_WEAPONS")) << visit;
    }
    press("icon_upgrade_map.png");
    step(kSlideSeconds);
    EXPECT_FALSE(shows("TUTORIAL_BOX_UPGRADE_WEAPONS"));
    // Kept to compare with later: closing takes the tree off the screen, but the hub must hold on
    // to it and show the same one again.
    TechTreeMenu* tree = nodesOfClass<TechTreeMenu>().at(0);
    hub_->techUpgradeMenuCloseButtonTouched(*tree);
    step(kSlideSeconds);
    EXPECT_THAT(nodesOfClass<TechTreeMenu>(), IsEmpty());
    EXPECT_THAT(nodesOfClass<DimLayer>(), IsEmpty());

    press("icon_upgrade_map.png");
    step(kSlideSeconds);
    EXPECT_THAT(nodesOfClass<TechTreeMenu>(), ElementsAre(tree));
    open();
    EXPECT_FALSE(shows("TUTORIAL_BOX_UPGRADE_WEAPONS"));
}

TEST_F(WorldMapTest, ABarButtonPressedAgainWhileItsDialogIsOpenOpensNoSecond) {
    open();
    PlayMenuWidget& bar = *nodesOfClass<PlayMenuWidget>().at(0);
    for (int press = 0; press < 2; ++press) {
        // The bar's handlers are called directly, so an open dialog cannot keep the second call
        // from arriving.
        hub_->playMenuWidgetMysteryBoxButtonPressed(bar);
        hub_->playMenuWidgetAchievementsButtonPressed(bar);
        step(0.1f);
    }
    step(1);
    EXPECT_EQ(nodesOfClass<MysteryBox>().size(), 1u);
    EXPECT_EQ(nodesOfClass<AchievementsScreen>().size(), 1u);
    // The two dialogs share a single veil.
    EXPECT_EQ(nodesOfClass<DimLayer>().size(), 1u);
}

TEST_F(WorldMapTest, ThePipCountsSpendableAnchorsAndTheCornerAllOfThem) {
    profile_.setAnchorTotalBalance(17);
    open();
    const TechUpgradeAnchorWidget& pip = *nodesOfClass<TechUpgradeAnchorWidget>().at(0);
    // Going through 0 shows that the pip's action stops with it and starts again once, not stacked
    // on an older one.
    for (const int anchors : {2, 0, 1}) {
        profile_.setAnchorBalance(anchors);
        step(0.1f);
        EXPECT_EQ(pip.isVisible(), anchors > 0);
        EXPECT_EQ(pip.numberOfRunningActions(), anchors > 0 ? 1 : 0);
        EXPECT_EQ(pip.getLabel()->getString(), std::to_string(anchors));
    }
    // The corner keeps the total of 17 while the spendable balance changes.
    EXPECT_TRUE(named("17"));
}

TEST_F(WorldMapTest, TheNoticeOfTooFewToesBlocksTheMapAndLeavesNothingBehind) {
    open();
    // Counted before the notice opens, so a veil or holder left behind afterwards would show as an
    // extra child.
    const int children = hub_->getChildrenCount();
    hub_->mysteryBoxOutOfToes();
    step(kSlideSeconds);
    press("icon_back_a.png");
    EXPECT_THAT(navigation_->asked, IsEmpty());
    press("dismiss_button");
    step(kSlideSeconds);
    EXPECT_EQ(hub_->getChildrenCount(), children);
    press("icon_back_a.png");
    EXPECT_THAT(navigation_->asked, ElementsAre("main menu"));
}

TEST_F(WorldMapTest, TheHostsNetworkReplyOpensOneBoardOfAchievements) {
    open();
    // A reply without a value is ignored and opens no board.
    reply("responseNetworking");
    EXPECT_FALSE(hub_->getAchievements());
    // The first reply opens the board as online. The second arrives while it is open and neither
    // adds a board nor changes that.
    for (const char* online : {"1", "0"}) reply("responseNetworking", Value::dictionary({{"isNetwork", online}}));
    step(1);
    ASSERT_EQ(nodesOfClass<AchievementsScreen>().size(), 1u);
    EXPECT_TRUE(hub_->getAchievements()->getNetwork());
}

TEST_F(WorldMapTest, AVeilThatIsStillFadingMovesBehindTheNextDialog) {
    profile_.lastFinishedLevel = 3;
    open(2);
    // This closes the rating, and its veil begins to fade just before the briefing opens.
    press("button_wood.png");
    const LevelGuideLayer& guide = openGuide(1);
    step(1);
    const auto veils = nodesOfClass<DimLayer>();
    ASSERT_EQ(veils.size(), 1u);
    // The fading veil is used again: it moves to just below the briefing and returns to its
    // opacity of 200, and no second one is added.
    EXPECT_EQ(veils[0]->getZOrder(), guide.getZOrder() - 1);
    EXPECT_EQ(veils[0]->getOpacity(), 200);
}

}  // namespace
}  // namespace ombrelast

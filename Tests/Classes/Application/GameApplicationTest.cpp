/*
 * Checks what the application decides at launch and on its way to and from the background: display
 * class, language, music blocks, debug switches, level table, saving and rewards. The tests act on
 * the application_ of the fixture or send it host replies, then look at the messages sent back.
 * Two views of the profile matter: sharedInstance() is the live one, while a newly made
 * PlayerProfile() shows what has been stored. A check through the latter therefore fails when a
 * change stayed in memory.
 */
#include "Classes/Application/GameApplication.h"

#include "Classes/Application/Configuration.h"

#include <climits>
#include <filesystem>

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

using testing::SizeIs;

// One row of the table: the frame height goes in, and the other four values are expected to follow
// from it.
struct Display {
    float frameHeight, scale, designHeight;
    const char* font;
    const char* sheet;
};

// GoogleTest finds this through the namespace of Display, and shows the height in place of the raw
// bytes of the row.
void PrintTo(const Display& display, std::ostream* out) {
    *out << display.frameHeight;
}

class DisplayClassTest : public GameTest, public testing::WithParamInterface<Display> {
protected:
    // The parameter can already be read during construction, so each row's height reaches the base
    // fixture; the width stays at 1280.
    DisplayClassTest() : GameTest({1280, GetParam().frameHeight}) {}
};

TEST_P(DisplayClassTest, FollowsTheFrameHeight) {
    EXPECT_EQ(typeDevice(), GetParam().scale);
    EXPECT_EQ(winSize().height, GetParam().designHeight);
    EXPECT_EQ(Fonts::getFontByName("toe_balance"), GetParam().font);
    EXPECT_EQ(Utils::getResourcePlistByResolutionDisplay("common.plist"), GetParam().sheet);
}

// Each threshold is tried on both sides: 800 is in the largest class and 799 is not, 320 is still
// in the middle one and 319 is not. Both limits thus belong to the class above them.
INSTANTIATE_TEST_SUITE_P(Thresholds, DisplayClassTest,
                         testing::Values(Display{800, 2, 1536, "Jambono60.fnt", "common-ipadhd.plist"},
                                         Display{799, 1, 768, "Jambono30.fnt", "common-hd.plist"},
                                         Display{320, 1, 768, "Jambono30.fnt", "common-hd.plist"},
                                         Display{319, 0.5f, 320, "Jambono15.fnt", "common.plist"}));

using GameApplicationTest = GameTest;

TEST_F(GameApplicationTest, SpeaksTheDevicesLanguage) {
    EXPECT_EQ(localized("LANGUAGE"), "en");
    const std::tuple<Language, const char*, const char*> languages[] = {{Language::French, "fr-FR.plist", "fr"},
                                                                        {Language::Italian, "it-IT.plist", "it"},
                                                                        {Language::German, "de-DE.plist", "de"},
                                                                        {Language::Spanish, "es-ES.plist", "es"},
                                                                        {Language::English, "en-EN.plist", "en"}};
    // The table is loaded again after each switch of language. English comes last, which leaves
    // the texts as they were at the start.
    for (const auto& [language, file, sheet] : languages) {
        Application::setCurrentLanguage(language);
        Localization::sharedLocalization().loadResourcePlist();
        EXPECT_EQ(Localization::sharedLocalization().getTableFileName(), file);
        EXPECT_EQ(localized("LANGUAGE"), sheet);
    }

    // An unknown key gives an empty text and exactly one noted problem, which is taken off the
    // list here.
    EXPECT_EQ(localized("NO_SUCH_KEY"), "");
    EXPECT_THAT(takeProblems(), SizeIs(1));
}

TEST_F(GameApplicationTest, EveryLevelThemeHasItsBlocksOnEachBranch) {
    // Number of blocks per branch, the same for all six themes: 14 each, so 84 files are looked
    // for on disk.
    const std::pair<BranchType, size_t> branches[] = {
        {BranchType::Calm, 4}, {BranchType::Battle, 6}, {BranchType::Intense, 4}};
    for (const char* theme : {"Pirates", "Swamp", "Tropical", "Tropical2", "Undead", "Temple"}) {
        for (const auto& [branch, count] : branches) {
            const std::vector<std::string> blocks = SoundManager::blocksForBranchType(branch, theme);
            EXPECT_THAT(blocks, SizeIs(count)) << theme;
            for (int index = 0; index < std::ssize(blocks); ++index) {
                const std::string path = SoundManager::urlForMusicFromBranchType(branch, theme, index);
                EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
            }
        }
    }
    EXPECT_EQ(SoundManager::urlForMusicFromBranchType(BranchType::Calm, "Tropical2", 0),
              Utils::getPathStoreGame("Sounds/Music/Tropical2/trop2_a1.mp3"));
    // An unknown theme has no blocks, and asking for them is no error.
    EXPECT_THAT(SoundManager::blocksForBranchType(BranchType::Calm, "Volcano"), testing::IsEmpty());
}

TEST_F(GameApplicationTest, EachLaunchTurnsTheDebugSwitchesOffAndTellsTheHostOfTheCloudAndTheSlot) {
    UserDefaults& defaults = UserDefaults::shared();
    for (const char* key : {"UnlimitedLives", "UnlockHeroes", "UnlimitedToes"}) defaults.setBool(key, true);
    defaults.setBool(Setting::kCloudEnabled, true);

    // The switches are read before setUp() runs, so construction alone must have turned them off.
    // The default of true matters: a switch that was merely missing would read as on and fail.
    const Ref<GameApplication> relaunched = make<GameApplication>();
    for (const char* key : {"UnlimitedLives", "UnlockHeroes", "UnlimitedToes"})
        EXPECT_FALSE(defaults.getBool(key, true));
    relaunched->setUp();
    ASSERT_THAT(sent("applicationDidFinishLaunching"), SizeIs(1));
    EXPECT_EQ(sent("applicationDidFinishLaunching")[0],
              Value::dictionary({{"isCloudEnabled", "1"},
                                 {"slot", std::to_string(PlayerProfile::sharedInstance().getCurrentSlotIndex())}}));

    const GameApplication::LevelTable& levels = relaunched->getmapFilenames();
    EXPECT_THAT(levels, SizeIs(12));
    // The two-digit numbers make the order of the names that of the levels; a plain "level2" would
    // sort behind "level12".
    EXPECT_EQ(levels.begin()->first, "level01.plist");
    EXPECT_EQ(levels.rbegin()->first, "level12.plist");
    for (const auto& [name, file] : levels) EXPECT_EQ(name, file);
}

// Both ways out must save: going to the background and being terminated. Each follows a change of
// its own, so that one cannot pass on the other's writing.
TEST_F(GameApplicationTest, LeavingTheGameWritesWhatWasNotSaved) {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.completedLevel("level01.plist", GamedDifficulty::Easy);
    application_->applicationDidEnterBackground();
    EXPECT_TRUE(PlayerProfile().hasCompletedlevel("level01.plist"));

    profile.setVoodooToesBalance(12);
    application_->applicationWillTerminate();
    EXPECT_EQ(PlayerProfile().getVoodooToesBalance(), 12);
}

TEST_F(GameApplicationTest, MusicComesBackFromTheBackgroundOnlyWhileItIsOn) {
    // The director has to run again after every return, whether music is on or off; only the music
    // differs between the two calls.
    const auto leaveAndReturn = [this] {
        application_->applicationDidEnterBackground();
        EXPECT_FALSE(SoundManager::isBackgroundMusicPlaying());
        application_->applicationWillEnterForeground();
        EXPECT_TRUE(Director::shared().isAnimating() && !Director::shared().isPaused());
    };
    SoundManager::playMusic(writeDataFile("song.mp3", ""));
    leaveAndReturn();
    EXPECT_TRUE(SoundManager::isBackgroundMusicPlaying());

    SoundManager::setMusicEnabled(false);
    leaveAndReturn();
    EXPECT_FALSE(SoundManager::isBackgroundMusicPlaying());
    // One message over both returns: the one with music switched off asked the host for nothing.
    EXPECT_THAT(sent("resumeArrayMusicContinue"), SizeIs(1));
}

// The balances are a running total. 25 is added once, then a negative amount, a word, an empty
// value and an array all leave it at 25. A number too large for an int stops at INT_MAX, and one
// more toe stays there instead of wrapping below zero.
TEST_F(GameApplicationTest, RewardsOnlyEverAddToes) {
    const std::pair<Value, int> rewards[] = {{"25", 25},    {"-10", 25},          {"many", 25},
                                             {Value(), 25}, {Value::array(), 25}, {"99999999999", INT_MAX},
                                             {"1", INT_MAX}};
    for (const auto& [amount, balance] : rewards) {
        reply("processRewardWithAmount", Value::dictionary({{"rewardAmount", amount}}));
        EXPECT_EQ(PlayerProfile().getVoodooToesBalance(), balance);
    }
    // Every reward is answered, including those that added nothing.
    EXPECT_THAT(sent("BurstlyManagerInstanceDelegateReturnedFromInterstitial"), SizeIs(std::size(rewards)));
}

}  // namespace
}  // namespace ombrelast

/*
 * Checks the rules by which sounds and music are played: waits between equal effects, random
 * picks, the two switches, and the branches of a theme. Calls go to the SoundManager functions,
 * and the results are read from the recorded sounds, the current track and the messages to the
 * host. The manager keeps its state outside the fixture, so initialize() runs before each test.
 * Waits depend on the running time, which runFrame() moves on exactly.
 */
#include "Classes/Application/Sound/SoundManager.h"

#include "Classes/Application/Utils.h"
#include "Tests/Support/EngineTest.h"

namespace ombrelast {
namespace {

using namespace SoundManager;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() {
        initialize();
        // The theme has to be registered before its blocks can be listed and their files written
        // below. Empty files are enough, as only their names are looked at.
        registerStandardBlockSetForTheme("Swamp");
        for (const char* file : {"SFX/bang.mp3", "Music/song.mp3", "Music/boss_music.mp3"})
            writeDataFile(format("Sounds/%s", file), "");
        for (const BranchType branch : {BranchType::Calm, BranchType::Battle, BranchType::Intense}) {
            for (const std::string& block : blocksForBranchType(branch, "Swamp"))
                writeDataFile("Sounds/Music/Swamp/" + block, "");
        }
    }

    static std::string track() { return Audio::shared().music().getTrack(); }
    /// One frame of any length, so that the running time can be set to the hundredth.
    static void runFrame(float seconds) {
        Renderer& renderer = Renderer::shared();
        renderer.beginFrame(false);
        Director::shared().runFrame(seconds, renderer);
        renderer.endFrame();
    }
};

TEST_F(SoundManagerTest, AnEffectWaitsBeforeItRepeats) {
    // At 1.0, 1.2 and 1.31 s of running time: the second comes 0.1 s too soon, the third 0.01 s after the wait.
    for (const float pause : {1.0f, 0.2f, 0.11f}) {
        runFrame(pause);
        playEffect("bang.mp3", SOUND_FX_GROUP::General);
    }
    // The effect held back at 1.2 s does not start the wait anew: otherwise the one at 1.31 s,
    // only 0.11 s later, would have been held back too.
    EXPECT_EQ(timesPlayed("bang.mp3"), 2);

    // The full path and the bare name share one wait.
    playEffect(Utils::configPath("Sounds/SFX/bang.mp3"), SOUND_FX_GROUP::General);
    playEffect("bang.mp3", SOUND_FX_GROUP::Voices);  // the first three seconds count as its wait
    EXPECT_EQ(timesPlayed("bang.mp3"), 2);

    // A key of its own brings a wait of its own, and a call without a group plays at once. Both
    // are heard, which makes four.
    playEffect("bang.mp3", SOUND_FX_GROUP::General, "another key");
    playEffect("Sounds/SFX/bang.mp3");
    EXPECT_EQ(timesPlayed("bang.mp3"), 4);
}

// For this group no wait applies: two calls in the same moment give two messages, with the full
// path, and nothing sounds on the game's own side.
TEST_F(SoundManagerTest, TheHostPlaysItsOwnGroup) {
    playEffect("bang.mp3", SOUND_FX_GROUP::Host);
    playEffect("bang.mp3", SOUND_FX_GROUP::Host);
    EXPECT_THAT(sounds_, IsEmpty());
    ASSERT_THAT(sent("playEffectOne"), SizeIs(2));
    EXPECT_EQ(sent("playEffectOne")[0]["path"].asString(), dataFolder_.path() + "Sounds/SFX/bang.mp3");
}

TEST_F(SoundManagerTest, RandomEffectsFillOnlyTheirOwnPlaceholder) {
    // The placeholders in the folder's name stay as they are; only the one in the file's name is
    // filled. Both ends count here, so {3, 3} can only give 3, and {4, 1}, whose end lies below
    // its start, gives 4.
    EXPECT_EQ(randomEffect("/100%s%d/cry_%d.mp3", {3, 3}), "/100%s%d/cry_3.mp3");
    EXPECT_EQ(randomEffect("cry_%02d.mp3", {4, 1}), "cry_04.mp3");
    // With a single choice the effect has to repeat, and the search for another must not go on
    // forever.
    EXPECT_EQ(notRepeatingRandomEffect("cry_%i.mp3", {1, 1}), notRepeatingRandomEffect("cry_%i.mp3", {1, 1}));

    std::string previous;
    for (int i = 0; i < 20; ++i) {
        const std::string pick = notRepeatingRandomEffect("%d", {1, 2});
        // With two choices, never repeating means strictly taking turns.
        EXPECT_THAT(pick, testing::AllOf(testing::AnyOf("1", "2"), testing::Ne(previous)));
        previous = pick;
    }
}

TEST_F(SoundManagerTest, TheSwitchesSilenceAndOutlastTheRun) {
    playLoopingSound("bang.mp3");
    playLoopingSound("bang.mp3");
    setSoundFXEnabled(false);
    EXPECT_FALSE(Audio::shared().effects().isPlaying("Sounds/SFX/bang.mp3"));
    playEffect("bang.mp3");
    // One in all: the second loop was ignored while the first was running, and the effect after
    // the switch stayed silent.
    EXPECT_EQ(timesPlayed("bang.mp3"), 1);

    // One switch was stored by its setter, the other is written behind the manager's back.
    // Starting again must read both.
    UserDefaults::shared().setBool("musicOn", false);
    initialize();
    EXPECT_FALSE(soundFXEnabled());
    EXPECT_FALSE(musicEnabled());
}

TEST_F(SoundManagerTest, AThemeMovesThroughItsBranches) {
    playMusicFromBranch(BranchType::Calm, "Swamp");
    EXPECT_THAT(track(), EndsWith("Swamp/swp_a1.mp3"));
    setBranch(BranchType::Battle);
    EXPECT_THAT(track(), EndsWith("swp_b1.mp3"));
    setBranch(BranchType::Intense);
    // The intense branch may start with any of three blocks, the other two with their first.
    EXPECT_THAT(track(), testing::ContainsRegex("swp_c[2-4]"));
}

TEST_F(SoundManagerTest, MusicSwitchedOnBeforeTheWavesStillLeadsIntoBattle) {
    setMusicEnabled(false);
    playMusicFromBranch(BranchType::Calm, "Swamp");
    // With music off nothing sounds, but the theme is remembered, so that the later change of
    // branch finds it.
    EXPECT_THAT(sounds_, IsEmpty());
    setMusicEnabled(true);
    setBranch(BranchType::Battle);
    EXPECT_THAT(track(), HasSubstr("swp_b1"));
}

TEST_F(SoundManagerTest, APausedSongResumesUnlessTheBossAskedForARestart) {
    const auto switchOffAndOn = [] {
        setMusicEnabled(false);
        EXPECT_FALSE(isBackgroundMusicPlaying());
        setMusicEnabled(true);
        EXPECT_TRUE(isBackgroundMusicPlaying());
    };
    for (const char* song : {"song.mp3", "boss_music.mp3"}) {
        playMusic(song);
        switchOffAndOn();
        // Still one start, so the song was resumed and not begun again. That holds for the boss
        // music too, as long as no restart was asked for.
        EXPECT_EQ(timesPlayed(song), 1);
    }
    setLoadMusicWithBoss(true);
    switchOffAndOn();
    switchOffAndOn();
    // Two switches but only one new start: the request is used up by the first, and the second
    // resumes as usual.
    EXPECT_EQ(timesPlayed("boss_music.mp3"), 2);
}

}  // namespace
}  // namespace ombrelast

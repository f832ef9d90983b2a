/*
 * Plays short generated WAV files through the shared Audio object and checks music, lists and
 * effects. Tests that need sound open SDL's dummy driver, which needs no hardware, and then poll
 * until playback reaches the expected state. Playback advances only in real time, so the files are
 * kept very short except for one that must outlast its test.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A WAV file of silence: 8-bit mono at 8,000 samples a second.
std::string silence(float seconds) {
    // Copies the number's bytes as they lie in memory, which gives the little-endian order WAV
    // needs only on a little-endian machine.
    const auto word = [](std::uint32_t number) { return std::string(reinterpret_cast<const char*>(&number), 4); };
    const auto samples = static_cast<std::uint32_t>(seconds * 8000);
    // Two of the words pack a pair of 16-bit fields: 0x10001 is PCM format 1 with 1 channel, and
    // 0x80001 is 1 byte a frame with 8 bits a sample. Unsigned 8-bit sound is centred on 0x80, so
    // that byte is silence.
    return "RIFF" + word(36 + samples) + "WAVEfmt " + word(16) + word(0x10001) + word(8000) + word(8000) +
           word(0x80001) + "data" + word(samples) + std::string(samples, '\x80');
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        writeDataFile("short.wav", silence(0.05f));
        writeDataFile("other.wav", silence(0.05f));
        writeDataFile("long.wav", silence(60));
    }
    // The Audio object is shared and outlives the fixture, so the device is closed here to keep it
    // from staying open into the next test.
    ~AudioTest() override { audio_.closeDevice(); }

    bool openDevice(const char* driver = "dummy") {
        // SDL reads this variable when it starts its audio, so it must be set before the device is
        // opened.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return audio_.openDevice();
    }

    /// The device plays in real time.
    bool waitUntil(const std::function<bool()>& condition) {
        // Gives up after about 20 seconds, so a failure ends the test instead of hanging it.
        for (int tries = 0; tries < 2000 && !condition(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            audio_.update();
        }
        return condition();
    }

    Audio& audio_ = Audio::shared();
};

TEST_F(AudioTest, WithoutADeviceTheGamePlaysOnAndFilesAreStillChecked) {
    EXPECT_FALSE(openDevice("none such"));
    audio_.music().play("long.wav", true);
    audio_.effects().play("short.wav");
    audio_.effects().play("absent.wav");
    audio_.effects().preload("");
    audio_.update();

    EXPECT_TRUE(audio_.music().isPlaying());
    EXPECT_EQ(timesPlayed("short.wav"), 1);
    // The missing file is the sole cause of a warning; neither the failed device nor the empty
    // name adds one.
    EXPECT_EQ(warnings_.size(), 1);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("absent.wav")));
}

TEST_F(AudioTest, AListLoopsAndSkipsADamagedTrack) {
    ASSERT_TRUE(openDevice());
    writeDataFile("damaged.wav", "RIFF");
    audio_.music().playList({"short.wav", "damaged.wav", "other.wav"}, true);
    // A second play of the last track proves that the list wrapped round, passing the damaged
    // entry on the way, which is still reported just once.
    EXPECT_TRUE(waitUntil([&] { return timesPlayed("other.wav") == 2; }));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("damaged.wav")));
}

TEST_F(AudioTest, MusicGivesWayToANewerPlayerAndThenGoesOn) {
    ASSERT_TRUE(openDevice());
    MusicPlayer newer;
    audio_.music().play("other.wav", false);
    newer.play("short.wav", false);
    EXPECT_TRUE(waitUntil([&] { return !newer.isPlaying(); }));
    EXPECT_TRUE(audio_.music().isPlaying());
    EXPECT_TRUE(waitUntil([&] { return !audio_.music().isPlaying(); }));
}

TEST_F(AudioTest, EachPlayerControlsOnlyItsOwnEffects) {
    ASSERT_TRUE(openDevice());
    EffectPlayer other;
    other.play("long.wav");
    audio_.effects().play("short.wav");
    audio_.effects().play("other.wav", true);
    EXPECT_TRUE(waitUntil([&] { return !audio_.effects().isPlaying("short.wav"); }));
    EXPECT_TRUE(audio_.effects().isPlaying("other.wav"));

    // Unloading also stops the looping effect, while the other player's long effect must outlast
    // both this and stopAll().
    audio_.effects().unload("other.wav");
    EXPECT_FALSE(audio_.effects().isPlaying("other.wav"));
    audio_.effects().stopAll();
    EXPECT_TRUE(other.isPlaying("long.wav"));
}

}  // namespace
}  // namespace engine

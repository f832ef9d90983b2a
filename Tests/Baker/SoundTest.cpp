/*
 * Checks the path from notation text to rendered samples and on to MP3 bytes. A small script goes
 * through scriptOf to renderScore or renderEffects, and the result is measured: its length, its
 * peak, and with strengthAt how much of one pitch a stretch holds. Note and chord reading is
 * checked without rendering, and faults by how their message starts.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "Baker/Sound/Effects.h"
#include "Baker/Sound/Mp3.h"
#include "Baker/Sound/Notation.h"
#include "Baker/Sound/Score.h"

namespace baker::sound {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

const std::string kBand =
    "meter 4 1.85\n"
    "band duo\n"
    "    tune flute\n"
    "    backing harp from=C3 | 1-x.\n"
    "    drum snare | .x\n";

// Any path other than "test" yields the single part "beep", so "include kit" needs no file.
Script scriptOf(const std::string& text) {
    return readScript("test", [&](const std::string& path, const Location&) {
        return path == "test" ? text : "part beep\n    sine 0.1 440 env=1\n";
    });
}

// Correlates the samples with a cosine and a sine of the pitch; hypot joins the two, so the phase
// of the sound does not matter. The sums are not divided by the number of samples, so only results
// from equally long stretches compare.
double strengthAt(const Signal& signal, double hertz, double from, double to) {
    double real = 0;
    double imaginary = 0;
    for (std::size_t i = samplesIn(from); i < samplesIn(to); ++i) {
        real += signal.at(i) * std::cos(kTurn * hertz * i / kSampleRate);
        imaginary += signal.at(i) * std::sin(kTurn * hertz * i / kSampleRate);
    }
    return std::hypot(real, imaginary);
}

TEST(Sound, NotesAndChordsReadAsWritten) {
    Melody melody;
    // One string is one step. "C" held by "-" lasts 2 steps, "bb/b" halves the third step into
    // keys 82 and 83, "-" after the rest stays silent, and "+" sounds two keys together at step 5.
    melody.append({"C", "-", "bb/b", ".", "-", "F#,+c'"}, {});
    EXPECT_THAT(melody.notes(),
                ElementsAre(FieldsAre(0, 2, ElementsAre(60)), FieldsAre(2, 0.5, ElementsAre(82)),
                            FieldsAre(2.5, 0.5, ElementsAre(83)), FieldsAre(5, 1, ElementsAre(54, 84))));

    const Chord chord("Bbm", {});
    // B flat minor has the keys 61, 65 and 70 from C4 (60) upwards; 'v' picks the middle one.
    EXPECT_THAT(chord.keysFor('x', parseNumberedKey("C4", {})), ElementsAre(61, 65, 70));
    EXPECT_THAT(chord.keysFor('v', 60), ElementsAre(65));
    // 70 is nearer to 72 but only two semitones away; the answer is the next chord key down, 65.
    EXPECT_EQ(chord.harmonyBelow(72), 65);
}

TEST(Sound, BlocksHaveTheirExactLengthAndJoinWithoutAClickOrGap) {
    const auto blocks = renderScore(scriptOf(kBand + "piece block\n    duo | Am: A - - - | F G: c - d -\n"));
    ASSERT_EQ(blocks.at(0).channels.size(), 2U);
    EXPECT_LE(blocks[0].peak(), fromDecibels(-11));
    for (const Signal& channel : blocks[0].channels) {
        // Two bars of 1.85 seconds each.
        ASSERT_EQ(channel.size(), samplesIn(3.7));
        EXPECT_EQ(channel.front(), 0);
        EXPECT_EQ(channel.back(), 0);
        // The outermost samples are zero, yet sound must be there within 200 samples of either
        // end: neither a click nor a gap at the join.
        EXPECT_GT(peakOf({channel.begin(), channel.begin() + 200}), 0.002);
        EXPECT_GT(peakOf({channel.end() - 200, channel.end()}), 0.002);
        // The first note, A, is 440 Hz and lasts past 0.4 seconds; 466 Hz is the semitone above
        // it.
        EXPECT_GT(strengthAt(channel, 440, 0.1, 0.4), 5 * strengthAt(channel, 466, 0.1, 0.4));
    }
}

TEST(Sound, TheBytesDoNotDependOnWhatWasBakedBefore) {
    const auto bake = [](const std::string& bar) {
        return encodeMp3(renderScore(scriptOf(kBand + "piece p\n    duo | " + bar)).at(0), {});
    };
    // A different piece is baked between two equal ones, so state left over from it would change
    // the third result. That the second differs shows that the comparison can tell pieces apart.
    const std::string first = bake("C: e g c' -");
    EXPECT_TRUE(bake("Dm: d f a -") != first);
    EXPECT_TRUE(bake("C: e g c' -") == first);
}

TEST(Sound, LayersLandAtTheirTimeAndPitch) {
    const auto sounds =
        renderEffects(scriptOf("include kit\nvoice man 100\n"
                               "sound beeps room=0\n    beep at=0.2 repeat=2 every=0.3 rise=12\n"
                               "sound call\n    say man | aaaa:12\n"));
    const Signal& beeps = sounds.at(0).channels.at(0);
    EXPECT_NEAR(peakOf(beeps), fromDecibels(-6), 1e-4);
    // The first beep starts at 0.2 seconds, the second 0.3 later and, by rise=12, an octave
    // higher: 880 Hz.
    EXPECT_LT(peakOf({beeps.begin(), beeps.begin() + samplesIn(0.19)}), 1e-6);
    EXPECT_GT(strengthAt(beeps, 440, 0.2, 0.3), 10 * strengthAt(beeps, 880, 0.2, 0.3));
    EXPECT_GT(strengthAt(beeps, 880, 0.5, 0.55), 10 * strengthAt(beeps, 440, 0.5, 0.55));
    // The last beep ends at 0.5 + 0.1 = 0.6 seconds, and room=0 leaves no long tail.
    EXPECT_LT(beeps.size(), samplesIn(0.65));

    // The vowel lifts the harmonic near 800 Hz far above the one near 1800.
    const Signal& call = sounds.at(1).channels.at(0);
    EXPECT_GT(strengthAt(call, 800, 0.1, 0.2), 5 * strengthAt(call, 1800, 0.1, 0.2));
    // Twelve semitones above 100 Hz the voice sings at 200 Hz, so 800 is one of its harmonics and
    // 700 falls between two.
    EXPECT_GT(strengthAt(call, 800, 0.1, 0.2), 5 * strengthAt(call, 700, 0.1, 0.2));
}

TEST(Sound, AnMp3DeclaresItsPaddingSoThatLoopsAreExact) {
    const Recording loop = renderEffects(scriptOf("sound gun loop=0.8\n    noise 0.3 repeat=8\n")).at(0);
    const std::string mp3 = encodeMp3(loop, {});
    const auto bigEndian = [&](std::size_t at, std::size_t count) {
        std::size_t value = 0;
        // The bytes are taken as unsigned, or those from 0x80 up could turn negative and spoil the
        // value.
        for (const unsigned char byte : mp3.substr(at, count)) value = value << 8 | byte;
        return value;
    };
    // The frame count follows the four letters of the tag and four bytes of flags.
    const std::size_t frames = bigEndian(mp3.find("Info") + 8, 4);
    // Two 12-bit numbers share these three bytes: 0x240530 means a delay of 0x240 = 576 and a
    // padding of 0x530 = 1328 samples. Taken from the frames' 1152 samples each, they must leave
    // exactly the loop.
    const std::size_t delayAndPadding = bigEndian(mp3.find("LAME") + 21, 3);
    EXPECT_EQ(frames * 1152 - (delayAndPadding >> 12) - (delayAndPadding & 0xfff), samplesIn(0.8));
}

TEST(Sound, FaultsNameTheirLine) {
    const std::tuple<decltype(&renderScore), std::string, std::string> cases[] = {
        {renderEffects, "sound a\n    noise 1 lwo=300", "test:2: 'lwo' means nothing"},
        {renderEffects, "sound a\n    sine 1 440>0", "test:2: 0 is not between"},
        {renderEffects, "sound a\n    sine 1", "test:2: something is missing"},
        {renderEffects, "sound a\n    boom", "test:2: there is no source or part"},
        {renderEffects, "part p\n    p\nsound a\n    p", "test:1: 'p' is a part of itself"},
        {renderEffects, "# nothing\nsound a", "test:2: 'a' is silent"},
        {renderEffects, "voice v 99\nsound a\n    say v | qa", "test:3: a voice cannot say 'q'"},
        {renderEffects, "sound a\n    play kazoo 1 | C", "test:2: the sound font has no"},
        {renderEffects, "    noise 1", "test:1: this indented line"},
        {renderScore, kBand + "piece p\n    duo | C: c d e", "test:7: bar 1 has 3 steps"},
        {renderScore, kBand + "piece p\n    duo | C9: c d e f", "test:7: 'C9' is not a chord"},
        {renderScore, kBand + "piece p\n    trio | C: c d e f", "test:7: there is no band"},
    };
    for (const auto& fault : cases) {
        // The script is read inside the lambda as well, so a fault may come from reading or from
        // rendering.
        EXPECT_THAT([&] { std::get<0>(fault)(scriptOf(std::get<1>(fault))); },
                    ThrowsMessage<Error>(StartsWith(std::get<2>(fault))));
    }
}

}  // namespace
}  // namespace baker::sound

/*
 * Builds raw sounds from oscillators and random draws. Bubbles and strikes are sums of decaying
 * sine tones that come from the same oscillator as plain tones, while noise and crackle are made
 * sample by sample from the dice. Curves are read at the share of the sound that has passed, from
 * 0 towards 1, so they stretch with its length. The sounds share no state but the dice passed in,
 * so the order of draws matters.
 */
#include "Baker/Sound/Generators.h"

#include <array>
#include <cmath>

namespace baker::sound {
namespace {

/// One way in which a struck object rings; `life` is a share of the whole sound's length.
struct Mode {
    double ratio;
    double level;
    double life;
};
using Modes = std::array<Mode, 6>;

constexpr Modes kWoodModes{
    {{1, 1, 1}, {1.58, 0.6, 0.7}, {2.57, 0.55, 0.5}, {3.9, 0.4, 0.3}, {5.4, 0.3, 0.2}, {8.3, 0.25, 0.1}}};
constexpr Modes kMetalModes{
    {{1, 1, 1}, {1.51, 0.6, 0.9}, {2.02, 0.5, 0.75}, {2.76, 0.6, 0.6}, {4.07, 0.35, 0.45}, {5.4, 0.25, 0.3}}};
constexpr double kHighestMode = 12000;
constexpr double kModeDetune = 0.02;

constexpr double kRumbleHertz = 450;
constexpr double kHissShare = 0.15;
constexpr double kSparkDecay = 0.96;  // per sample
constexpr double kBubbleCycles = 45;
constexpr double kBubbleRise = 2.2;
constexpr double kBubbleSpreadSemitones = 8;

/// Takes the edge off a sawtooth's jump, which would otherwise alias.
double jumpCorrection(double phase, double step) {
    // Both sides of the jump meet at zero. At phase 0 the plain sawtooth is -1 and this term is
    // -1, so the difference is 0; just below phase 1 it is 1 - 1. Further than one step from the
    // jump the wave is left as it is.
    if (phase < step) return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2);
    return 0;
}

}  // namespace

double waveSample(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5);
        case Wave::Saw: return 2 * phase - 1 - jumpCorrection(phase, step);
    }
    return 0;
}

Signal makeTone(double seconds, Wave wave, const Curve& hertz) {
    Signal tone(samplesIn(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < tone.size(); ++i) {
        const double step = hertz.geometric(static_cast<double>(i) / tone.size()) / kSampleRate;
        tone[i] = waveSample(wave, phase, step);
        // Adding up steps, rather than multiplying time by pitch, keeps the wave unbroken while
        // the pitch glides.
        phase += step;
        phase -= std::floor(phase);
    }
    return tone;
}

Signal makeNoise(double seconds, Dice& dice) {
    Signal noise(samplesIn(seconds));
    double rumble = 0;
    for (float& sample : noise) {
        const double hiss = dice.signedUnit();
        rumble += (hiss - rumble) * kTurn * kRumbleHertz / kSampleRate;
        sample = rumble + hiss * kHissShare;
    }
    return noise;
}

Signal makeCrackle(double seconds, const Curve& perSecond, Dice& dice) {
    Signal crackle(samplesIn(seconds));
    double spark = 1;
    for (std::size_t i = 0; i < crackle.size(); ++i) {
        const double chance = perSecond.geometric(static_cast<double>(i) / crackle.size()) / kSampleRate;
        // A spark either starts anew at a random strength or fades; at 0.96 a sample it halves in
        // about 17 samples.
        spark = dice.unit() < chance ? dice.unit() : spark * kSparkDecay;
        crackle[i] = spark * dice.signedUnit();
    }
    return crackle;
}

Signal makeBubbles(double seconds, const Curve& hertz, const Curve& perSecond, Dice& dice) {
    Signal bubbles(samplesIn(seconds));
    // For draws from 0 to 1 the gap is 0.3 to 1.7 times the mean: at 10 bubbles a second, 0.03 to
    // 0.17 seconds.
    for (double time = 0; time < seconds; time += (0.3 + 1.4 * dice.unit()) / perSecond.geometric(time / seconds)) {
        const double pitch =
            hertz.geometric(time / seconds) * fromSemitones(kBubbleSpreadSemitones * dice.signedUnit());
        Signal bubble = makeTone(kBubbleCycles / pitch, Wave::Sine, {{pitch, pitch * kBubbleRise}});
        applyDecay(bubble);
        fadeEnds(bubble, 1 / pitch, 0);
        mixInto(bubbles, bubble, samplesIn(time), 0.4 + 0.6 * dice.unit());
    }
    return bubbles;
}

Signal makeStrike(double seconds, Material material, double hertz, Dice& dice) {
    Signal strike;
    for (const Mode& mode : material == Material::Wood ? kWoodModes : kMetalModes) {
        const double pitch = hertz * mode.ratio * (1 + kModeDetune * dice.signedUnit());
        // Ratios rise along the table by much more than the detuning, so the first mode that is
        // too high ends the loop. Wood at 3000 Hz keeps four modes: the fourth lies near 11700 Hz,
        // the fifth near 16200.
        if (pitch > kHighestMode) break;
        Signal ring = makeTone(seconds * mode.life, Wave::Sine, {{pitch}});
        applyDecay(ring);
        mixInto(strike, ring, 0, mode.level);
    }
    return strike;
}

}  // namespace baker::sound

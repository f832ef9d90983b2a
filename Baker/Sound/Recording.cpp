/*
 * Finishes a mix: adds reverberation, fits the length and sets the level. Echoes come from a bank
 * of parallel feedback delays followed by a chain of delays that scatter them. The room lengthens
 * the channels to hold its tail, so it belongs before closing the loop, which folds that tail
 * back, or trimming, which cuts it. Level comes last, since the earlier steps change it.
 */
#include "Baker/Sound/Recording.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace baker::sound {
namespace {

// Delays in samples. They are primes, so that their echoes never line up.
constexpr std::array<std::size_t, 6> kEchoDelays{1153, 1289, 1423, 1571, 1699, 1867};
constexpr std::array<std::size_t, 3> kScatterDelays{521, 337, 113};
constexpr std::size_t kChannelSpread = 30;
// Also the time by which placeInRoom lengthens a recording.
constexpr double kReverbSeconds = 1.3;  // to fall by 60 dB
constexpr float kWallBrightness = 0.6F;
constexpr float kScatter = 0.6F;
constexpr double kLowestEchoHertz = 220;
constexpr double kLowestHertz = 35;
constexpr double kFlatResonance = 0.707;

// Too short to hear as a gap, long enough that any loop may follow any other without a click.
constexpr double kJoinSeconds = 0.002;
constexpr double kSilenceDecibels = -46;
constexpr double kClosingSeconds = 0.02;
constexpr double kKnee = 0.6;  // of the ceiling

double energyOf(const Signal& signal) {
    double energy = 0;
    for (const float sample : signal) energy += sample * sample;
    return energy;
}

Signal reverberate(const Signal& dry, std::size_t spread) {
    Signal wet(dry.size());
    for (const std::size_t delay : kEchoDelays) {
        // Sets the loss of one pass so that the passes add up to 60 dB over the reverb time: a
        // delay of a tenth of that time loses 6 dB.
        const float feedback = fromDecibels(-60.0 * delay / samplesIn(kReverbSeconds));
        Signal line(delay + spread);
        float dulled = 0;
        for (std::size_t i = 0, head = 0; i < dry.size(); ++i, head = head + 1 == line.size() ? 0 : head + 1) {
            // A low-pass inside the loop: high tones lose more than low ones on each pass, so the
            // tail grows duller as it fades.
            dulled += (line[head] - dulled) * kWallBrightness;
            wet[i] += dulled;
            line[head] = dry[i] + dulled * feedback;
        }
    }
    for (const std::size_t delay : kScatterDelays) {
        Signal line(delay + spread);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& stored = line[i % line.size()];
            const float entering = wet[i] + stored * kScatter;
            // Feeding forward and back by the same share makes an all-pass: it smears echoes in
            // time without favouring any pitch.
            wet[i] = stored - entering * kScatter;
            stored = entering;
        }
    }
    return wet;
}

}  // namespace

void Recording::placeInRoom(double wet) {
    std::size_t spread = 0;
    for (Signal& channel : channels) {
        channel.resize(channel.size() + samplesIn(kReverbSeconds));
        sweepFilter(channel, Filter::Pass::High, {{kLowestHertz}}, kFlatResonance);
        // Only the copy sent to the echoes loses its bass; the direct sound keeps what lies above
        // the first filter.
        Signal sent = channel;
        sweepFilter(sent, Filter::Pass::High, {{kLowestEchoHertz}}, kFlatResonance);
        const Signal echoes = reverberate(sent, spread);
        const double energy = energyOf(echoes);
        // Scales the echoes against the energy of what was sent, so `wet` means the same for any
        // material. Silence has no energy to divide by and is left alone.
        if (energy > 0) mixInto(channel, echoes, 0, wet * std::sqrt(energyOf(sent) / energy));
        spread += kChannelSpread;
    }
}

void Recording::closeLoop(double seconds) {
    const std::size_t length = samplesIn(seconds);
    for (Signal& channel : channels) {
        // Wraps as often as needed: with a length of 1000, sample 2300 is added to sample 300.
        // This must come before the resize, which discards the tail.
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
        fadeEnds(channel, kJoinSeconds, kJoinSeconds);
    }
}

void Recording::trimSilence() {
    const double floor = peak() * fromDecibels(kSilenceDecibels);
    std::size_t end = 0;
    for (const Signal& channel : channels) {
        // Starts at the end found so far, as a later channel can only move it further; the
        // channels are then cut to one common length.
        for (std::size_t i = end; i < channel.size(); ++i) {
            if (std::abs(channel[i]) > floor) end = i;
        }
    }
    for (Signal& channel : channels) {
        channel.resize(end + samplesIn(kClosingSeconds));
        fadeEnds(channel, kJoinSeconds, kClosingSeconds);
    }
}

void Recording::setPeak(double decibels) {
    // Needs a sound that is not silent, since its peak is the divisor.
    const double gain = fromDecibels(decibels) / peak();
    for (Signal& channel : channels) amplify(channel, gain);
}

void Recording::setLoudness(double decibels, double ceilingDecibels) {
    double power = 0;
    // The mean over the channels, so one gain serves them all and the stereo balance is kept.
    for (const Signal& channel : channels) power += energyOf(channel) / channel.size() / channels.size();
    const double ceiling = fromDecibels(ceilingDecibels);
    const double knee = kKnee * ceiling;
    for (Signal& channel : channels) {
        amplify(channel, fromDecibels(decibels) / std::sqrt(power));
        for (float& sample : channel) {
            const double excess = (std::abs(sample) - knee) / (ceiling - knee);
            // Below the knee nothing changes. With a ceiling of 1, a sample of 1 has an excess of
            // 1 and becomes 0.6 + 0.4 * 0.76, about 0.9; louder ones approach the ceiling without
            // passing it.
            if (excess > 0) sample = std::copysign(knee + (ceiling - knee) * std::tanh(excess), sample);
        }
    }
}

float Recording::peak() const {
    float most = 0;
    for (const Signal& channel : channels) most = std::max(most, peakOf(channel));
    return most;
}

}  // namespace baker::sound

/*
 * Makes and reshapes sampled sound, mostly by changing a Signal in place. Curves and envelopes run
 * on progress, the share of the signal already passed, so the same curve fits a sound of any
 * length. Filter and Dice carry state from one call to the next, so the order of calls on one
 * object shapes what it gives.
 */
#include "Baker/Sound/Signal.h"

#include <algorithm>
#include <cmath>

namespace baker::sound {
namespace {

constexpr double kLoudnessWindowSeconds = 0.08;
// This is 19845 Hz. The tangent in Filter::tune grows without limit towards half the sample rate,
// so cutoffs stop short of it.
constexpr double kHighestCutoff = 0.45 * kSampleRate;
constexpr std::size_t kSamplesPerRetune = 16;
constexpr double kDecayExponent = 4.5;
// Keeps the filter's state from sinking into denormal numbers, which are slow to compute, once the
// input falls silent.
constexpr double kDenormalGuard = 1e-18;

// Needs at least one point. With three points, progress 0.75 gives position 1.5, so points 1 and 2
// are blended half and half. Progress 1 gives position 2, and the cap on the index keeps that on
// the last pair with a blend of 1.
template <typename Blend>
double interpolate(const std::vector<double>& points, double progress, Blend blend) {
    if (points.size() == 1) return points.front();
    const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(position), points.size() - 2);
    return blend(points[index], points[index + 1], position - static_cast<double>(index));
}

}  // namespace

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

double fromSemitones(double semitones) {
    return std::exp2(semitones / 12);
}

double Curve::linear(double progress) const {
    return interpolate(points, progress, [](double from, double to, double t) { return from + (to - from) * t; });
}

// Halfway from 800 to 200 is 400, where linear() gives 500.
double Curve::geometric(double progress) const {
    return interpolate(points, progress,
                       [](double from, double to, double t) { return from * std::pow(to / from, t); });
}

Dice::Dice(std::string_view name) {
    // A step after each letter makes the order of the letters count, not just their sum.
    for (const unsigned char letter : name) {
        state_ += letter;
        unit();
    }
}

double Dice::unit() {
    // The multiplication is meant to wrap at 64 bits. The top 53 bits, as many as a double holds
    // exactly, are then scaled to lie from 0 to just below 1.
    state_ = state_ * 6364136223846793005U + 1442695040888963407U;
    return static_cast<double>(state_ >> 11) * 0x1p-53;
}

// Changes the coefficients and leaves the state alone, so a sweep goes on without a break. The
// resonance must not be 0.
void Filter::tune(double hertz, double resonance) {
    slope_ = std::tan(std::numbers::pi * std::min(hertz, kHighestCutoff) / kSampleRate);
    damping_ = 1 / resonance;
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}

double Filter::process(double input, Pass pass) {
    // The high output is solved first, with the feedback of this very sample included through
    // scale_; band and low follow from it by integration.
    const double high = (input + kDenormalGuard - (slope_ + damping_) * bandState_ - lowState_) * scale_;
    const double band = slope_ * high + bandState_;
    const double low = slope_ * band + lowState_;
    bandState_ = band + slope_ * high;
    lowState_ = low + slope_ * band;
    return pass == Pass::Low ? low : pass == Pass::Band ? band * damping_ : high;
}

float peakOf(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void amplify(Signal& signal, double gain) {
    for (float& sample : signal) sample *= gain;
}

void equalizeLoudness(Signal& signal) {
    const std::size_t window = samplesIn(kLoudnessWindowSeconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        most = std::max(most, energy);
    }
    if (most > 0) amplify(signal, std::sqrt(window / most));
}

void mixInto(Signal& mix, const Signal& source, std::size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) mix[start + i] += source[i] * gain;
}

void fadeEnds(Signal& signal, double inSeconds, double outSeconds) {
    const std::size_t in = std::min(samplesIn(inSeconds), signal.size());
    const std::size_t out = std::min(samplesIn(outSeconds), signal.size());
    for (std::size_t i = 0; i < in; ++i) signal[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / out;
}

void sweepFilter(Signal& signal, Filter::Pass pass, const Curve& hertz, double resonance) {
    Filter filter;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % kSamplesPerRetune == 0) filter.tune(hertz.geometric(static_cast<double>(i) / signal.size()), resonance);
        signal[i] = filter.process(signal[i], pass);
    }
}

void overdrive(Signal& signal, double amount) {
    const float peak = peakOf(signal);
    if (peak == 0) return;
    // Dividing by the peak makes the effect independent of how loud the input was; the output
    // peaks at tanh(amount), about 0.76 for an amount of 1.
    for (float& sample : signal) sample = std::tanh(sample / peak * amount);
}

void applyTremolo(Signal& signal, Wobble tremolo) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= 1 - tremolo.depth * (1 - std::cos(kTurn * tremolo.hertz * i / kSampleRate)) / 2;
    }
}

void applyEnvelope(Signal& signal, const Curve& level) {
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= level.linear(static_cast<double>(i) / signal.size());
}

void applyDecay(Signal& signal) {
    // Subtracting the level the exponential would end on, about 0.011, lets the sound close
    // without a step.
    const double last = std::exp(-kDecayExponent);
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= std::exp(-kDecayExponent * i / signal.size()) - last;
}

// Reads between neighbouring samples at a position that moves by the speed: a speed of 2 halves
// the length and raises the pitch an octave. The speed curve follows the place in the source,
// while the vibrato follows the samples written, so its rate holds at any speed. Fewer than two
// samples give an empty result.
Signal varySpeed(const Signal& signal, const Curve& speed, Wobble vibrato) {
    Signal result;
    for (double position = 0; position + 1 < signal.size();) {
        const auto index = static_cast<std::size_t>(position);
        result.push_back(signal[index] + (signal[index + 1] - signal[index]) * (position - index));
        double step = speed.geometric(position / signal.size());
        if (vibrato.depth != 0) {
            step *= fromSemitones(vibrato.depth * std::sin(kTurn * vibrato.hertz * result.size() / kSampleRate));
        }
        position += step;
    }
    return result;
}

}  // namespace baker::sound

#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

// Sampled sound, and the small tools that everything in this folder is made with.
namespace baker::sound {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

/// One channel; full scale is 1.
using Signal = std::vector<float>;

std::size_t samplesIn(double seconds);
double fromDecibels(double decibels);
double fromSemitones(double semitones);

/// A value that moves through evenly spaced points while a sound goes from 0 to 1.
struct Curve {
    std::vector<double> points;

    double linear(double progress) const;
    /// By equal ratios, as pitch is heard. Every point must be positive.
    double geometric(double progress) const;
};

/// A regular swing of pitch (depth in semitones) or of level (depth from 0 to 1).
struct Wobble {
    double depth = 0;
    double hertz = 0;
};

/// Random numbers that are the same on every platform for the same name.
class Dice {
public:
    explicit Dice(std::string_view name);

    double unit();  // from 0 to 1
    double signedUnit() { return 2 * unit() - 1; }

private:
    std::uint64_t state_ = 0;
};

/// A resonant two-pole filter that stays stable while it is swept.
class Filter {
public:
    enum class Pass { Low, Band, High };

    void tune(double hertz, double resonance);
    double process(double input, Pass pass);

private:
    double slope_ = 0;
    double damping_ = 1;
    double scale_ = 1;
    double bandState_ = 0;
    double lowState_ = 0;
};

float peakOf(const Signal& signal);
void amplify(Signal& signal, double gain);
/// Brings the loudest moment to a root mean square of 1, so that a gain means the same whatever it is applied to.
void equalizeLoudness(Signal& signal);
/// Adds `source` from sample `start` on, lengthening `mix` if need be.
void mixInto(Signal& mix, const Signal& source, std::size_t start, double gain);
void fadeEnds(Signal& signal, double inSeconds, double outSeconds);

void sweepFilter(Signal& signal, Filter::Pass pass, const Curve& hertz, double resonance);
/// Rounds off the peaks; an amount of 1 is barely heard and 5 is a crunch.
void overdrive(Signal& signal, double amount);
void applyTremolo(Signal& signal, Wobble tremolo);
void applyEnvelope(Signal& signal, const Curve& level);
/// Dies away as something struck does, reaching silence at the end.
void applyDecay(Signal& signal);
/// As a tape played at another speed: pitch and length change together.
Signal varySpeed(const Signal& signal, const Curve& speed, Wobble vibrato);

}  // namespace baker::sound

/*
 * Speaks made-up syllables by imitating a throat. The text is first parsed into syllables, which
 * carry pitch, and gestures, which say what shape the mouth heads for and for how long. One Throat
 * then works through the gestures in short frames, gliding towards each target, and filters a buzz
 * and noise through the mouth's resonances. Because its state runs on from gesture to gesture,
 * sounds melt into each other instead of switching.
 */
#include "Baker/Sound/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "Baker/Core/Text.h"
#include "Baker/Sound/Generators.h"

namespace baker::sound {
namespace {

using Formants = std::array<double, 3>;

struct Phone {
    char letter;
    Formants formants;  // hertz; zeros take the mouth shape of the next letter
    double buzz;
    double breath;
    double hissHertz;  // 0 for none
    double length;     // in vowels
    bool stop;         // the mouth closes first
};

constexpr Phone kPhones[] = {
    {'a', {760, 1200, 2550}, 1, 0, 0, 1, false},        {'e', {520, 1850, 2550}, 0.95, 0, 0, 1, false},
    {'i', {310, 2250, 2950}, 0.8, 0, 0, 1, false},      {'o', {500, 860, 2450}, 0.95, 0, 0, 1, false},
    {'u', {330, 780, 2300}, 0.8, 0, 0, 1, false},       {'y', {270, 2200, 3000}, 0.55, 0, 0, 0.7, false},
    {'w', {300, 620, 2200}, 0.5, 0, 0, 0.7, false},     {'r', {460, 1200, 1600}, 0.75, 0, 0, 0.9, false},
    {'l', {350, 1100, 2800}, 0.5, 0, 0, 0.7, false},    {'m', {250, 950, 2200}, 0.4, 0, 0, 0.9, false},
    {'n', {260, 1550, 2600}, 0.4, 0, 0, 0.8, false},    {'h', {}, 0, 0.35, 0, 0.8, false},
    {'f', {340, 1100, 2100}, 0, 0, 4200, 0.9, false},   {'v', {280, 1100, 2100}, 0.3, 0, 4200, 0.6, false},
    {'s', {320, 1500, 2600}, 0, 0, 6500, 1, false},     {'z', {280, 1500, 2600}, 0.3, 0, 5800, 0.8, false},
    {'p', {350, 850, 2200}, 0, 0.2, 900, 0.3, true},    {'b', {240, 850, 2200}, 0.4, 0, 700, 0.2, true},
    {'t', {350, 1700, 2700}, 0, 0.2, 4500, 0.35, true}, {'d', {240, 1700, 2700}, 0.4, 0, 3500, 0.2, true},
    {'k', {330, 1900, 2400}, 0, 0.25, 2000, 0.4, true}, {'g', {240, 1800, 2300}, 0.4, 0, 1800, 0.25, true},
};
constexpr Phone kPause{'.', {}, 0, 0, 0, 1, false};
constexpr Formants kRelaxedMouth{500, 1400, 2500};
constexpr Formants kBandwidths{90, 110, 170};
constexpr double kPresenceHertz = 3500;  // a fixed fourth resonance
constexpr double kPresenceResonance = 10;
constexpr double kClosureLength = 0.45;
constexpr double kHissLevel = 0.35;
constexpr double kBrightness = 6;  // lifts what lies above about 1 kHz, as raising the voice does

// About 0.7 ms. Targets and filters move once a frame, and gestures last a whole number of frames.
constexpr std::size_t kFrameSamples = 32;
constexpr double kMouthSeconds = 0.022;
constexpr double kLevelSeconds = 0.012;
constexpr double kBalanceSeconds = 0.015;

/// Where the throat is heading for a while.
struct Gesture {
    // A copy, so that its formants can be filled in without touching the table.
    Phone phone;
    // An index, because the list of syllables may move in memory as it grows.
    std::size_t syllable;
    double from = 0;  // seconds into the syllable
    double seconds = 0;
};

struct Syllable {
    Curve semitones{{0}};
    double seconds = 0;
};

struct Utterance {
    std::vector<Syllable> syllables;
    std::vector<Gesture> gestures;

    // Needs a syllable to be there already. The gesture starts where the syllable ended so far,
    // then lengthens it.
    void add(const Phone& phone, double seconds) {
        gestures.push_back({phone, syllables.size() - 1, syllables.back().seconds, seconds});
        syllables.back().seconds += seconds;
    }
};

// Each word is a syllable with an optional pitch after a colon; without one it holds the last
// pitch of the word before. With vowels of 0.1 s, "ba:3>5 na" gives a closure of 0.045 s, a b of
// 0.02 s and an a of 0.1 s, rising from 3 to 5 semitones over 0.165 s, and then "na" at 5.
Utterance parseUtterance(const Statement& statement, double vowelSeconds) {
    Utterance utterance;
    // The added pause lets the sound die away, and ensures that there is a first gesture for say()
    // to start from.
    for (const std::string& word : split(statement.fields().front() + " .")) {
        const std::size_t colon = word.find(':');
        Syllable syllable;
        if (colon != std::string::npos) {
            syllable.semitones = statement.toCurve(word.substr(colon + 1), kSemitones);
        } else if (!utterance.syllables.empty()) {
            syllable.semitones = {{utterance.syllables.back().semitones.points.back()}};
        }
        utterance.syllables.push_back(syllable);
        for (const char letter : word.substr(0, colon)) {
            const Phone* phone = letter == '.' ? &kPause : std::ranges::find(kPhones, letter, &Phone::letter);
            if (phone == std::end(kPhones)) statement.fail(std::string("a voice cannot say '") + letter + "'");
            if (phone->stop) utterance.add(kPause, kClosureLength * vowelSeconds);
            utterance.add(*phone, phone->length * vowelSeconds);
        }
    }
    // A breath already has the shape of what follows it; the closing pause keeps the last shape.
    std::vector<Gesture>& gestures = utterance.gestures;
    const auto isShaped = [](const Gesture& gesture) { return gesture.phone.formants[0] > 0; };
    const auto last = std::find_if(gestures.rbegin(), gestures.rend(), isShaped);
    // Start from the last shape there is, for pauses and breaths at the very end; an utterance
    // with no shape at all gets the relaxed mouth.
    Formants shape = last == gestures.rend() ? kRelaxedMouth : last->phone.formants;
    // Going backwards hands each shape to the shapeless gestures before it: the h of "ha" takes
    // the shape of a, and the closure before a p that of p.
    for (auto gesture = gestures.rbegin(); gesture != gestures.rend(); ++gesture) {
        if (isShaped(*gesture)) shape = gesture->phone.formants;
        gesture->phone.formants = shape;
    }
    return utterance;
}

// Covers a fixed share of the remaining distance in each frame: at 0.022 s it is 32 / 970, about 3
// %. `seconds` must stay well above the length of a frame, or the value would overshoot.
void approach(double& value, double target, double seconds) {
    value += (target - value) * kFrameSamples / (seconds * kSampleRate);
}

class Throat {
public:
    // The mouth and the pitch start on their first targets, so nothing glides in from elsewhere,
    // while the levels start at 0 and swell. The voice and the dice are held by reference and must
    // outlive the throat.
    Throat(const Voice& voice, const Formants& formants, double semitones, Dice& dice)
        : voice_(voice), dice_(dice), formants_(formants), semitones_(semitones) {
        presence_.tune(kPresenceHertz / voice.size, kPresenceResonance);
    }

    /// Moves towards `phone` and appends one frame.
    void speak(const Phone& phone, double semitones, Signal& out) {
        moveTowards(phone, semitones);
        const double step = voice_.hertz * fromSemitones(semitones_) / kSampleRate;
        // The share of noise in the source. A full buzz with a breathiness of 0.2 gives 0.2, and
        // an h, once the buzz has faded, gives 1. The lower limit avoids dividing by 0 in silence.
        const double air = (breath_ + voice_.breathiness * buzz_) / std::max(breath_ + buzz_, 1e-6);
        for (std::size_t i = 0; i < kFrameSamples; ++i) {
            double sample = pulse(step) * (1 - air) + dice_.signedUnit() * air;
            for (Filter& resonance : mouth_) sample = resonance.process(sample, Filter::Pass::Low);
            sample = presence_.process(sample, Filter::Pass::Low);
            // Adds the change since the last sample, which is greater the higher the frequency.
            // previous_ keeps the sample as it was before the lift.
            sample += kBrightness * (sample - std::exchange(previous_, sample));
            // Smooths the levels within a frame, as they move in steps from one frame to the next.
            level_ += (buzz_ + breath_ - level_) / kFrameSamples;
            // A harmonic that meets a resonance would leap out, so the mouth's output is held at one level.
            power_ += (sample * sample - power_) / (kBalanceSeconds * kSampleRate);
            const double hiss = teeth_.process(dice_.signedUnit(), Filter::Pass::Band);
            out.push_back(sample / std::sqrt(power_) * level_ + hiss * hiss_);
        }
    }

private:
    void moveTowards(const Phone& phone, double semitones) {
        for (std::size_t i = 0; i < mouth_.size(); ++i) {
            approach(formants_[i], phone.formants[i], kMouthSeconds);
            // A larger size lowers all the resonances but keeps their sharpness, since only the
            // frequency is divided by it.
            mouth_[i].tune(formants_[i] / voice_.size, formants_[i] / kBandwidths[i]);
        }
        approach(semitones_, semitones, kMouthSeconds);
        approach(buzz_, phone.buzz, kLevelSeconds);
        approach(breath_, phone.breath, kLevelSeconds);
        approach(hiss_, phone.hissHertz > 0 ? kHissLevel : 0, kLevelSeconds / 2);
        // Left as it was when the phone has no hiss, so that a fading hiss keeps its colour. Until
        // the first hiss the filter is untuned and gives 0.
        if (phone.hissHertz > 0) teeth_.tune(phone.hissHertz, 2);
    }

    /// No two cycles are alike, and in a rough voice every other one is weak.
    double pulse(double step) {
        phase_ += step * drift_;
        if (phase_ >= 1) {
            phase_ -= std::floor(phase_);
            weakCycle_ = !weakCycle_;
            // Drawn once a cycle, so pitch and strength hold still within it. At full roughness a
            // weak cycle has a strength from 0.1 to 0.7 and the others from 0.55 to 0.85; at none
            // the strength stays 1 and the pitch wavers by up to 0.8 %.
            drift_ = 1 + (0.008 + 0.07 * voice_.roughness) * dice_.signedUnit();
            strength_ = 1 - voice_.roughness * (weakCycle_ ? 0.6 : 0.3) * (0.5 + dice_.unit());
        }
        return waveSample(Wave::Saw, phase_, step * drift_) * strength_;
    }

    const Voice& voice_;
    Dice& dice_;
    Formants formants_;
    double semitones_;
    std::array<Filter, 3> mouth_;
    Filter presence_;
    Filter teeth_;
    double buzz_ = 0;
    double breath_ = 0;
    double hiss_ = 0;
    double level_ = 0;
    double previous_ = 0;
    double power_ = 1;
    double phase_ = 0;
    double drift_ = 1;
    double strength_ = 1;
    bool weakCycle_ = false;
};

}  // namespace

// An option left out keeps this voice's own value, and the pitch cannot be changed here. The
// values go by position, so their order must match that of Voice's members.
Voice Voice::adjustedBy(const Statement& statement) const {
    return {hertz, statement.number("size", size, {0.4, 2}), statement.number("rough", roughness, kFraction),
            statement.number("breath", breathiness, kFraction), statement.number("step", vowelSeconds, {0.02, 1})};
}

Signal Voice::say(const Statement& statement, Dice& dice) const {
    const Utterance utterance = parseUtterance(statement, vowelSeconds);
    Throat throat(*this, utterance.gestures.front().phone.formants, utterance.syllables.front().semitones.linear(0),
                  dice);
    Signal call;
    for (const Gesture& gesture : utterance.gestures) {
        const Syllable& syllable = utterance.syllables[gesture.syllable];
        // Rounds a gesture up to whole frames: 0.02 s is 882 samples and becomes 28 frames, or
        // 896.
        for (std::size_t done = 0; done < samplesIn(gesture.seconds); done += kFrameSamples) {
            // The pitch curve spans the whole syllable, closures included. The length is not 0
            // here, because this gesture has added its own to it.
            const double progress = (gesture.from + static_cast<double>(done) / kSampleRate) / syllable.seconds;
            throat.speak(gesture.phone, syllable.semitones.linear(progress), call);
        }
    }
    return call;
}

}  // namespace baker::sound

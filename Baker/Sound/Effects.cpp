/*
 * Turns the statements of a script into finished recordings. They are taken in order: parts and
 * voices are stored in the Studio, and a sound is mixed as soon as it is met, so whatever it uses
 * must be defined above it. Each repeat of a layer makes its source, shapes it, changes its speed,
 * evens its loudness and mixes it in at its time. One Dice, made from the sound's name, serves all
 * its layers and the parts inside them, so the order of the draws matters.
 */
#include "Baker/Sound/Effects.h"

#include <cmath>
#include <optional>

#include "Baker/Core/Text.h"
#include "Baker/Sound/Generators.h"
#include "Baker/Sound/Notation.h"
#include "Baker/Sound/SoundFont.h"
#include "Baker/Sound/Voice.h"

namespace baker::sound {
namespace {

constexpr double kPeakDecibels = -6;
constexpr double kRoom = 0.12;
constexpr double kAttackSeconds = 0.001;
constexpr double kReleaseSeconds = 0.004;
constexpr double kResonance = 0.9;
constexpr double kBubblesPerSecond = 20;
constexpr double kJitterSemitones = 4;
constexpr int kDeepestPart = 8;

const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw}};
const std::map<std::string, Material> kMaterials = {{"wood", Material::Wood}, {"metal", Material::Metal}};
const std::pair<const char*, Filter::Pass> kFilters[] = {
    {"low", Filter::Pass::Low}, {"band", Filter::Pass::Band}, {"high", Filter::Pass::High}};

// Holds for generated tones, noises and strikes. For "play", "drum" and "say", word 1 is a name
// instead.
double secondsOf(const Statement& layer) {
    return layer.toNumber(layer.word(1), kSeconds);
}

Curve hertzOf(const Statement& layer) {
    return layer.toCurve(layer.word(2), kHertz);
}

/// The sources that would go on for ever, and so die away unless the layer has an envelope of its own.
std::optional<Signal> makeSteadySource(const Statement& layer, Dice& dice) {
    // An empty result sends makeTake on to the finite sources. Whether there was one also decides
    // if the take decays by itself.
    const std::string& kind = layer.command();
    if (kWaves.contains(kind)) return makeTone(secondsOf(layer), kWaves.at(kind), hertzOf(layer));
    if (kind == "noise") return makeNoise(secondsOf(layer), dice);
    if (kind == "crackle") return makeCrackle(secondsOf(layer), hertzOf(layer), dice);
    if (kind == "bubbles") {
        return makeBubbles(secondsOf(layer), hertzOf(layer), layer.curve("rate", kBubblesPerSecond, {1, 500}), dice);
    }
    return std::nullopt;
}

Signal playNotes(const Statement& layer) {
    // The length of one unit of the melody. With a step of 0.25, a note that starts at 4 and lasts
    // 2 begins after one second and is asked to sound for half a second.
    const double step = layer.toNumber(layer.word(2), kSeconds);
    Melody melody;
    melody.append(split(layer.fields().front()), layer.where());
    Signal mix;
    for (const Note& note : melody.notes()) {
        for (const int key : note.keys) {
            // Each key of a chord is scaled by the root of their number, so that chords do not
            // drown single notes. Four keys play at half strength each.
            mixInto(mix, playInstrument(layer.word(1), key, note.length * step, layer.where()),
                    samplesIn(note.start * step), 1 / std::sqrt(note.keys.size()));
        }
    }
    return mix;
}

void shape(Signal& signal, const Statement& layer, bool decays) {
    // The filters run as low, band, high, whatever their order in the script, and share one "q".
    // Drive, tremolo and envelope follow, and the fade comes last so that it softens the ends of
    // the finished shape.
    for (const auto& [option, pass] : kFilters) {
        if (!layer.has(option)) continue;
        sweepFilter(signal, pass, layer.curve(option, 0, kHertz), layer.number("q", kResonance, {0.3, 30}));
    }
    if (layer.has("drive")) overdrive(signal, layer.number("drive", 1, {0.1, 50}));
    if (layer.has("tremolo")) applyTremolo(signal, layer.wobble("tremolo", kFraction));
    if (layer.has("env")) {
        applyEnvelope(signal, layer.curve("env", 1, kFraction));
    } else if (decays) {
        applyDecay(signal);
    }
    fadeEnds(signal, layer.number("attack", kAttackSeconds, kSeconds), kReleaseSeconds);
}

/// Knows the parts and voices defined so far, and mixes layers from them.
class Studio {
public:
    void definePart(const Statement& part) {
        // Keeps the address of the statement, not a copy, so the script must outlive the Studio.
        // emplace leaves an existing entry alone, which is how a second definition is noticed.
        if (!parts_.emplace(part.word(1), &part).second) part.fail("'" + part.word(1) + "' is defined twice");
    }

    void defineVoice(const Statement& voice) {
        const Voice plain{voice.toNumber(voice.word(2), {20, 2000})};
        if (!voices_.emplace(voice.word(1), plain.adjustedBy(voice)).second) {
            voice.fail("'" + voice.word(1) + "' is defined twice");
        }
    }

    Recording record(const Statement& sound) const {
        Dice dice(sound.word(1));
        Recording recording{sound.word(1), {mixLayers(sound, dice, 0)}};
        // Checked before the peak is set, since no gain can lift a signal that is zero throughout.
        if (peakOf(recording.channels.front()) == 0) sound.fail("'" + recording.name + "' is silent");
        recording.placeInRoom(sound.number("room", kRoom, kFraction));
        // A loop is closed instead of being trimmed; only sounds without one lose their silence.
        if (sound.has("loop")) {
            recording.closeLoop(sound.number("loop", 0, kSeconds));
        } else {
            recording.trimSilence();
        }
        // Comes last, because the room and the closing of the loop can both change the level.
        recording.setPeak(sound.number("peak", kPeakDecibels, {-30, -1}));
        return recording;
    }

private:
    Signal mixLayers(const Statement& owner, Dice& dice, int depth) const {
        // Stops a part that contains itself, directly or through others, from recursing without
        // end. The sound is depth 0, so eight nested parts pass, and a ninth fails even when none
        // of them repeats.
        if (depth > kDeepestPart) owner.fail("'" + owner.word(1) + "' is a part of itself");
        Signal mix;
        for (const Statement& layer : owner.body) {
            addLayer(mix, layer, dice, depth);
            // Has to follow addLayer, which is where the layer's options get read.
            layer.rejectUnreadOptions();
        }
        return mix;
    }

    void addLayer(Signal& mix, const Statement& layer, Dice& dice, int depth) const {
        const int count = static_cast<int>(layer.number("repeat", 1, {1, 100}));
        const Curve every = layer.curve("every", 0.1, kSeconds);
        const double jitter = layer.number("jitter", 0, kFraction);
        const double rise = layer.number("rise", 0, {-12, 12});
        const double fade = layer.number("fade", 0, {-20, 20});
        const double gain = layer.number("gain", 0, kDecibels);
        const Wobble vibrato = layer.wobble("vibrato", {0, 12});
        // Counts the steps between repeats, not the repeats: a rise of 4 over 10 repeats spans 36
        // semitones.
        if (std::abs(rise) * (count - 1) > kSemitones.most) layer.fail("the repeats span more than three octaves");

        double time = layer.number("at", 0, {0, kSeconds.most});
        for (int i = 0; i < count; ++i) {
            // Read anew for each repeat, because the detuning below changes its points and would
            // otherwise add up from one repeat to the next.
            Curve speed = layer.curve("speed", 1, {0.1, 10});
            // The rise grows with each repeat, while the jitter is drawn separately for each. A
            // jitter of 0.5 shifts the pitch by up to 2 semitones either way.
            const double detune = fromSemitones(rise * i + jitter * kJitterSemitones * dice.signedUnit());
            for (double& point : speed.points) point *= detune;

            // Each repeat makes its source again and takes new draws, so repeats of a random
            // source differ.
            Signal take = varySpeed(makeTake(layer, dice, depth), speed, vibrato);
            // Evened out after the change of speed and before the gain, so that "gain" means much
            // the same for every kind of source.
            equalizeLoudness(take);
            // The fade is in decibels for each repeat: with a gain of 0 and a fade of 3, the third
            // repeat plays at -6.
            mixInto(mix, take, samplesIn(time), fromDecibels(gain - fade * i));
            // The gap is read from the curve at the repeat's share of the count, so the repeats
            // can speed up or slow down. A full jitter changes a gap by up to half.
            time += every.geometric(static_cast<double>(i) / count) * (1 + jitter * dice.signedUnit() / 2);
        }
    }

    Signal makeTake(const Statement& layer, Dice& dice, int depth) const {
        std::optional<Signal> steady = makeSteadySource(layer, dice);
        Signal take = steady ? std::move(*steady) : makeFiniteSource(layer, dice, depth);
        shape(take, layer, steady.has_value());
        return take;
    }

    Signal makeFiniteSource(const Statement& layer, Dice& dice, int depth) const {
        // Built-in kinds are tried before parts, so a part that bears the name of one, such as
        // "noise" or "drum", is not reached from a layer.
        const std::string& kind = layer.command();
        if (kMaterials.contains(kind)) {
            return makeStrike(secondsOf(layer), kMaterials.at(kind), layer.toNumber(layer.word(2), kHertz), dice);
        }
        if (kind == "play") return playNotes(layer);
        if (kind == "drum") return playDrum(layer.word(1), layer.where());
        if (kind == "say") {
            if (!voices_.contains(layer.word(1))) layer.fail("there is no voice '" + layer.word(1) + "'");
            // The layer's options adjust the voice for this take only; the stored voice stays as
            // it was defined.
            return voices_.at(layer.word(1)).adjustedBy(layer).say(layer, dice);
        }
        if (!parts_.contains(kind)) layer.fail("there is no source or part '" + kind + "'");
        // A part is mixed afresh at every use, with the dice of the sound that uses it, so two
        // uses can sound different.
        return mixLayers(*parts_.at(kind), dice, depth + 1);
    }

    std::map<std::string, const Statement*> parts_;
    std::map<std::string, Voice> voices_;
};

}  // namespace

std::vector<Recording> renderEffects(const Script& script) {
    Studio studio;
    std::vector<Recording> recordings;
    for (const Statement& statement : script) {
        if (statement.command() == "sound") {
            recordings.push_back(studio.record(statement));
        } else if (statement.command() == "part") {
            studio.definePart(statement);
        } else if (statement.command() == "voice") {
            studio.defineVoice(statement);
        } else {
            statement.fail("expected 'sound', 'part', 'voice' or 'include'");
        }
        statement.rejectUnreadOptions();
    }
    return recordings;
}

}  // namespace baker::sound

/*
 * Plays a script of meters, bands and pieces into stereo recordings. Statements are handled in
 * order, so a piece uses the latest meter above it and bands defined before it. Each line of a
 * piece becomes a phrase of chords and tune; the players of the band it names turn that phrase
 * into notes or drum strokes, which are mixed at the phrase's place in the piece. Room, length and
 * loudness are settled once the last phrase is in. Bands point into the script, which must outlive
 * them.
 */
#include "Baker/Sound/Score.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Baker/Core/Text.h"
#include "Baker/Sound/Notation.h"
#include "Baker/Sound/SoundFont.h"

namespace baker::sound {
namespace {

constexpr double kCeilingDecibels = -11;
constexpr double kLoudnessDecibels = -26;
constexpr double kRoom = 0.2;

// The rest is a short gap before the next note: a note written 0.25 seconds long is held for 0.23.
constexpr double kHeldShare = 0.92;  // of a note's written length
constexpr double kStrumSeconds = 0.006;
constexpr double kUnevennessDecibels = 1;
constexpr double kOffbeatDecibels = -1.5;
// Strokes a drum pattern may use besides '.' and '-', with their levels in decibels.
const std::map<char, double> kStrokeDecibels = {{'X', 3}, {'x', 0}, {'o', -7}};

struct Meter {
    int steps = 8;
    double seconds = 2;  // of a bar
    double swing = 0;    // how late every second step is, in steps

    double secondsAt(double step) const {
        const double withinPair = std::fmod(step, 2.0);
        // The delay grows to its full size at odd steps and shrinks back to none at even ones.
        // With 8 steps in 2 seconds and a swing of 0.2, step 1 falls at 0.3 seconds instead of
        // 0.25, and step 2 stays at 0.5. A swing below 1 keeps times in order.
        return (step + swing * std::min(withinPair, 2 - withinPair)) * seconds / steps;
    }
};

struct Band {
    // Not owned: these point at statements of the script, those taken over from another band
    // included.
    std::vector<const Statement*> players;
    double loudness = kLoudnessDecibels;
    double room = kRoom;
};

/// A line of a piece: some bars of tune over their chords.
struct Phrase {
    Phrase(const Statement& line, int stepsPerBar) : steps(stepsPerBar) {
        for (const std::string& bar : line.fields()) {
            const std::string name = "bar " + std::to_string(bars.size() + 1);
            const std::vector<std::string> halves = split(bar, ":");
            if (halves.size() != 2) line.fail(name + " is not written CHORDS: NOTES");
            bars.emplace_back();
            for (const std::string& symbol : split(halves[0])) bars.back().emplace_back(symbol, line.where());
            const std::vector<std::string> words = split(halves[1]);
            // Tune and chords are kept in separate lists that line up only while each bar has
            // exactly this many steps.
            if (std::ssize(words) != steps) {
                line.fail(name + " has " + std::to_string(words.size()) + " steps, not " + std::to_string(steps));
            }
            tune.append(words, line.where());
        }
    }

    const Chord& chordAt(double step) const {
        // Beat starts are sums of fractions and may land a hair before a chord change; the nudge
        // puts them after it. With 8 steps and two chords in a bar, step 12 is position 1.5, the
        // second chord of the second bar. The step must lie within the phrase.
        const double position = (step + 1e-6) / steps;
        const std::vector<Chord>& chords = bars[static_cast<std::size_t>(position)];
        return chords[static_cast<std::size_t>(std::fmod(position, 1.0) * chords.size())];
    }

    int steps;
    std::vector<std::vector<Chord>> bars;
    Melody tune;
};

/// A sign of a player's pattern, and the steps that it covers.
struct Beat {
    char sign;
    double start;
    double length;
};

/// Each word of the pattern fills one bar, and the words repeat to the end of the phrase.
std::vector<Beat> layOutPattern(const Statement& player, const Phrase& phrase) {
    const std::vector<std::string> words = split(player.fields().front());
    std::vector<Beat> beats;
    for (std::size_t bar = 0; bar < phrase.bars.size(); ++bar) {
        const std::string& signs = words[bar % words.size()];
        // A bar with more chords than signs holds its sign through them.
        const std::size_t count = std::max(signs.size(), phrase.bars[bar].size());
        // One sign over a bar of two chords in 8 steps gives two beats of 4 steps, the second a
        // hold. Four signs over the same bar give beats of 2 steps.
        const double length = static_cast<double>(phrase.steps) / count;
        for (std::size_t i = 0; i < count; ++i) {
            beats.push_back({i < signs.size() ? signs[i] : '-', bar * phrase.steps + i * length, length});
        }
    }
    return beats;
}

std::vector<Note> backingNotes(const Statement& player, const Phrase& phrase) {
    const int lowest = parseNumberedKey(player.text("from", "C3"), player.where());
    std::vector<Note> notes;
    char sounding = '.';
    for (const Beat& beat : layOutPattern(player, phrase)) {
        // Holds leave `sounding` as it is, so a hold after a rest, or at the start of a phrase,
        // stays silent.
        if (beat.sign != '-') sounding = beat.sign;
        if (sounding == '.') continue;
        const Chord& chord = phrase.chordAt(beat.start);
        // notes.back() exists here: a hold gets this far only after a sign that has added a note.
        // While the chord is unchanged the note grows; under a new chord a fresh note begins, and
        // later holds are compared with that one.
        if (beat.sign == '-' && chord == phrase.chordAt(notes.back().start)) {
            notes.back().length += beat.length;
            continue;
        }
        // A single note that is held into a new chord moves to its root.
        const char sign = beat.sign == '-' && sounding != 'x' ? '1' : sounding;
        notes.push_back({beat.start, beat.length, chord.keysFor(sign, lowest)});
        if (notes.back().keys.empty()) player.fail(std::string("'") + sign + "' is not a sign of a backing");
    }
    return notes;
}

std::vector<Note> notesOf(const Statement& player, const Phrase& phrase) {
    if (player.command() == "backing") return backingNotes(player, phrase);
    // A copy, because a harmony rewrites the keys while other players still need the tune.
    std::vector<Note> notes = phrase.tune.notes();
    if (player.command() == "harmony") {
        for (Note& note : notes) {
            // The chord at the note's start decides, even if the note is held into the next chord.
            for (int& key : note.keys) key = phrase.chordAt(note.start).harmonyBelow(key);
        }
    } else if (player.command() != "tune") {
        player.fail("expected 'tune', 'harmony', 'backing', 'drum' or 'with'");
    }
    return notes;
}

/// One piece while it is played, phrase after phrase.
class Performance {
public:
    Performance(const std::string& name, const Meter& meter) : recording_{name, {{}, {}}}, meter_(meter), dice_(name) {}

    void play(const Phrase& phrase, const Band& band) {
        for (const Statement* player : band.players) {
            const double gain = player->number("gain", 0, kDecibels);
            // Maps pan from -1 to 1 onto a quarter turn. In the middle both channels get about
            // 0.707, at -1 only the left sounds, and the total power is the same wherever the
            // player stands.
            const double angle = (player->number("pan", 0, {-1, 1}) + 1) * kTurn / 8;
            const Signal part = player->command() == "drum" ? drumPart(*player, phrase) : pitchedPart(*player, phrase);
            mixInto(recording_.channels[0], part, samplesIn(seconds_), fromDecibels(gain) * std::cos(angle));
            mixInto(recording_.channels[1], part, samplesIn(seconds_), fromDecibels(gain) * std::sin(angle));
            // Must follow the rendering, which reads further options such as "shift" and "from".
            player->rejectUnreadOptions();
        }
        // Moves on by whole bars, not by the length of the parts, so notes that ring on overlap
        // the next phrase.
        seconds_ += phrase.bars.size() * meter_.seconds;
    }

    Recording finish(const Statement& piece, const Band& band) {
        // Setting the loudness divides by the sound's power, so silence is refused first.
        if (recording_.peak() == 0) piece.fail("'" + recording_.name + "' is silent");
        recording_.placeInRoom(band.room);
        if (piece.hasFlag("once")) {
            recording_.trimSilence();
        } else {
            // The room's tail is folded onto the start, and the loop lasts exactly as long as its
            // bars.
            recording_.closeLoop(seconds_);
        }
        recording_.setLoudness(band.loudness, kCeilingDecibels);
        // Hands the recording over, so a performance can be finished only once.
        return std::move(recording_);
    }

private:
    double humanGain(double decibels) { return fromDecibels(decibels + kUnevennessDecibels * dice_.signedUnit()); }

    Signal drumPart(const Statement& player, const Phrase& phrase) {
        // Rendered once for the phrase and mixed in again at each stroke; strokes differ only in
        // time and gain.
        const Signal hit = playDrum(player.word(1), player.where());
        Signal part;
        for (const Beat& beat : layOutPattern(player, phrase)) {
            if (beat.sign == '.' || beat.sign == '-') continue;
            if (!kStrokeDecibels.contains(beat.sign)) player.fail(std::string("'") + beat.sign + "' is not a stroke");
            mixInto(part, hit, samplesIn(meter_.secondsAt(beat.start)), humanGain(kStrokeDecibels.at(beat.sign)));
        }
        return part;
    }

    Signal pitchedPart(const Statement& player, const Phrase& phrase) {
        const int shift = static_cast<int>(player.number("shift", 0, kSemitones));
        Signal part;
        for (const Note& note : notesOf(player, phrase)) {
            double time = meter_.secondsAt(note.start);
            // Measured between two swung times, so a note from an even step to the next odd one is
            // longer than the reverse.
            const double held = (meter_.secondsAt(note.start + note.length) - time) * kHeldShare;
            // True at the start and middle of a bar: steps 0 and 4 of 8. Notes elsewhere are 1.5
            // dB softer.
            const bool onBeat = std::fmod(note.start, phrase.steps / 2.0) == 0;
            // Dividing by the root of the number of keys keeps a chord about as loud as a single
            // note: three keys get 0.58 each.
            const double gain = humanGain(onBeat ? 0 : kOffbeatDecibels) / std::sqrt(note.keys.size());
            for (const int key : note.keys) {
                mixInto(part, soundOf(player, key + shift, held), samplesIn(time), gain);
                // Spreads a chord like a strum: its third key starts 12 milliseconds after the
                // first.
                time += kStrumSeconds;
            }
        }
        return part;
    }

    const Signal& soundOf(const Statement& player, int key, double seconds) {
        // Lengths are rounded for the lookup, so 0.461 and 0.464 seconds share one entry, rendered
        // at whichever was asked for first. An empty entry is one not rendered yet. The reference
        // returned stays valid as the map grows.
        Signal& sound = played_[{player.word(1), key, std::lround(seconds * 100)}];
        if (sound.empty()) sound = playInstrument(player.word(1), key, seconds, player.where());
        return sound;
    }

    Recording recording_;
    Meter meter_;
    Dice dice_;
    double seconds_ = 0;
    std::map<std::tuple<std::string, int, long>, Signal> played_;  // by instrument, key and hundredths of a second
};

using Bands = std::map<std::string, Band>;

const Band& findBand(const Bands& bands, const std::string& name, const Statement& wantedBy) {
    if (!bands.contains(name)) wantedBy.fail("there is no band '" + name + "'");
    return bands.at(name);
}

Band readBand(const Statement& statement, const Bands& bands) {
    Band band{
        {}, statement.number("loudness", kLoudnessDecibels, {-50, -15}), statement.number("room", kRoom, kFraction)};
    for (const Statement& line : statement.body) {
        if (line.command() == "with") {
            // Copies the other band's players, not its loudness or room. That band must be defined
            // above; a band cannot include itself, as it is entered only after being read.
            for (const Statement* player : findBand(bands, line.word(1), line).players) band.players.push_back(player);
        } else {
            band.players.push_back(&line);
        }
    }
    return band;
}

Meter readMeter(const Statement& statement) {
    return {static_cast<int>(statement.toNumber(statement.word(1), {1, 64})),
            statement.toNumber(statement.word(2), {0.1, 30}), statement.number("swing", 0, {0, 0.6})};
}

Recording renderPiece(const Statement& piece, const Meter& meter, const Bands& bands) {
    if (piece.body.empty()) piece.fail("'" + piece.word(1) + "' has no bars");
    Performance performance(piece.word(1), meter);
    for (const Statement& line : piece.body) {
        // A line's command is the name of the band that plays it, so bands may change from line to
        // line.
        performance.play(Phrase(line, meter.steps), findBand(bands, line.command(), line));
        line.rejectUnreadOptions();
    }
    // The band of the first line sets room and loudness for the whole piece. It is known to exist,
    // since that line has been played.
    return performance.finish(piece, bands.at(piece.body.front().command()));
}

}  // namespace

std::vector<Recording> renderScore(const Script& script) {
    Meter meter;
    Bands bands;
    std::vector<Recording> recordings;
    for (const Statement& statement : script) {
        if (statement.command() == "piece") {
            recordings.push_back(renderPiece(statement, meter, bands));
        } else if (statement.command() == "band") {
            if (!bands.emplace(statement.word(1), readBand(statement, bands)).second) {
                statement.fail("'" + statement.word(1) + "' is defined twice");
            }
        } else if (statement.command() == "meter") {
            meter = readMeter(statement);
        } else {
            statement.fail("expected 'piece', 'band', 'meter' or 'include'");
        }
        // Checked last, because options count as read only once the statement has been handled;
        // "once", for example, is read when a piece is finished.
        statement.rejectUnreadOptions();
    }
    return recordings;
}

}  // namespace baker::sound

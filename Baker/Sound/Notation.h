#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Baker/Core/Error.h"

// How notes and chords are written. Keys are MIDI numbers: 60 is middle C.
namespace baker::sound {

/// One or more keys struck together. Times are in steps.
struct Note {
    double start = 0;
    double length = 0;
    std::vector<int> keys;
};

/// Notes written one word to a step: "C" is middle C and "c" an octave above; '#' and 'b' sharpen and flatten; ' and ,
/// go up and down an octave; "C+E" sounds together; "e/f" shares a step; "-" holds and "." rests.
class Melody {
public:
    void append(const std::vector<std::string>& words, const Location& where);

    const std::vector<Note>& notes() const { return notes_; }

private:
    std::vector<Note> notes_;
    int steps_ = 0;
    bool sounding_ = false;
};

/// A chord symbol: a root such as "F#" or "Bb", then nothing, "m", "7", "m7" or "dim".
class Chord {
public:
    Chord(std::string_view symbol, const Location& where);

    /// The keys for one sign of a backing pattern, with the root in the octave from `lowest` up: '1', '3', '5' and '8'
    /// are those degrees, 't' the tenth, 'v' the fifth below and 'x' the whole chord. Empty for any other sign.
    std::vector<int> keysFor(char sign, int lowest) const;
    /// The nearest chord tone that lies at least a minor third below `key`.
    int harmonyBelow(int key) const;

    bool operator==(const Chord&) const = default;

private:
    int root_ = 0;
    std::vector<int> intervals_;
};

/// A key with its octave number: "E1", "C4".
int parseNumberedKey(std::string_view text, const Location& where);

}  // namespace baker::sound

#pragma once

#include "Baker/Sound/Script.h"

namespace baker::sound {

/// A cartoon throat: a buzz at the speaker's pitch, shaped by the resonances of a mouth that glides from one letter to
/// the next. It makes calls, laughs and growls rather than words.
struct Voice {
    double hertz = 120;
    double size = 1;       // of the head: 1 is a man's
    double roughness = 0;  // 0 to 1
    double breathiness = 0.05;
    double vowelSeconds = 0.085;

    /// This voice with the statement's `size`, `rough`, `breath` and `step`.
    Voice adjustedBy(const Statement& statement) const;
    /// Speaks the statement's first field: syllables such as "hooo:7>1" (letters, then semitones above the voice's
    /// pitch) and "." for a pause.
    Signal say(const Statement& statement, Dice& dice) const;
};

}  // namespace baker::sound

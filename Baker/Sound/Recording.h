#pragma once

#include <string>

#include "Baker/Sound/Signal.h"

namespace baker::sound {

/// A whole sound of one or two channels, and the last steps that make a mix ready to play.
struct Recording {
    std::string name;
    std::vector<Signal> channels;

    /// Adds the echoes of a hall, `wet` times as loud as the sound itself, and removes what is too low to hear.
    void placeInRoom(double wet);
    /// Makes it exactly this long: what rings on past the end is heard at the start, as it would be on repeating.
    void closeLoop(double seconds);
    /// Ends it where it has died away.
    void trimSilence();

    void setPeak(double decibels);
    /// Sets the root mean square, then bends the few peaks that would pass the ceiling.
    void setLoudness(double decibels, double ceilingDecibels);
    float peak() const;
};

}  // namespace baker::sound

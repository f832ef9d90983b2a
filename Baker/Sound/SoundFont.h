#pragma once

#include <string>

#include "Baker/Core/Error.h"
#include "Baker/Sound/Signal.h"

// Single dry notes from the General MIDI sound font, all at the same loudness. They may be asked for from any thread,
// and do not depend on what was played before. Unknown names and keys out of an instrument's range throw.
namespace baker::sound {

/// The key is held for `seconds`; the result includes its release.
Signal playInstrument(const std::string& instrument, int key, double seconds, const Location& where);
Signal playDrum(const std::string& drum, const Location& where);

}  // namespace baker::sound

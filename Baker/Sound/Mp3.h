#pragma once

#include <string>

#include "Baker/Core/Error.h"
#include "Baker/Sound/Recording.h"

namespace baker::sound {

/// The bytes of an MP3 file. Its first frame tells a decoder how much padding to drop, so that loops have no gap.
std::string encodeMp3(const Recording& recording, const Location& where);

}  // namespace baker::sound

#pragma once

#include "Baker/Sound/Recording.h"
#include "Baker/Sound/Script.h"

namespace baker::sound {

/// Every `sound` of an effects file, in one channel. Content/Sounds/README.md describes the format.
std::vector<Recording> renderEffects(const Script& script);

}  // namespace baker::sound

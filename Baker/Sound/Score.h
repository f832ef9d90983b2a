#pragma once

#include "Baker/Sound/Recording.h"
#include "Baker/Sound/Script.h"

namespace baker::sound {

/// Every `piece` of a score, in two channels. Content/Sounds/README.md describes the format.
std::vector<Recording> renderScore(const Script& script);

}  // namespace baker::sound

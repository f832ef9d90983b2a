#pragma once

#include <string>

#include "Baker/Maps/Waters.h"

namespace baker {

/// The property list that the level scene is built from.
Json levelFile(const Level& level, const Waters& waters);

/// The wave script for a ".waves.json" source, whose spawns name the routes of `level`.
Json waveScript(const Json& source, const Level& level);

}  // namespace baker

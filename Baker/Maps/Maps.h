#pragma once

#include "Baker/Core/Job.h"

namespace baker {

/// "levelNN.level.json" gives the level file, its background and preview in every class, and its plan.
void bakeLevel(Job& job);
/// "levelNN.waves.json" gives the wave script of that level.
void bakeWaves(Job& job);

}  // namespace baker

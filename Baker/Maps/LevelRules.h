#pragma once

#include "Baker/Core/Job.h"
#include "Baker/Maps/Waters.h"

namespace baker {

/// Reports, through `Job::tolerate`, each thing in a level that would spoil play: lanes that units cannot follow, build
/// spots in the way or out of reach, patrols in the water.
void checkLevel(Job& job, const Level& level, const Waters& waters);

}  // namespace baker

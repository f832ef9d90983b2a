#pragma once

#include "Baker/Core/Job.h"

namespace baker {

/// Makes a ".fnt" file and its picture for each size of a ".font.json" source.
void bakeFont(Job& job);

}  // namespace baker

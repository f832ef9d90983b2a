#pragma once

#include "Baker/Core/Job.h"

namespace baker {

/// Expands a ".spriter.json" source into a wrapper (".scmlx") and an animation file (".scml") for its widget and for
/// each widget written inside it.
void bakeSpriter(Job& job);

}  // namespace baker

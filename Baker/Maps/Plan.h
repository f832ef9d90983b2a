#pragma once

#include "Baker/Maps/Canvas.h"
#include "Baker/Maps/Waters.h"

namespace baker {

/// A designer's overlay for the background: a grid, the lanes and areas, and where the game will put things.
Canvas planOf(const Level& level, const Waters& waters);

}  // namespace baker

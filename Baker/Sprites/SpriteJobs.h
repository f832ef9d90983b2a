#pragma once

#include "Baker/Core/Job.h"

namespace baker {

/// Packs a recipe's frames into a texture and a property list for each display class.
void bakeSheets(Job& job);
/// Writes each frame of a recipe as a picture file of its own.
void bakeImages(Job& job);

}  // namespace baker

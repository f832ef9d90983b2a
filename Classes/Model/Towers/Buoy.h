// INCOMPLETE
#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class Buoy : public RSAnimatedSprite {};

}  // namespace ombrelast

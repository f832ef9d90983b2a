// INCOMPLETE
#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class Tower : public RSAnimatedSprite {};

}  // namespace ombrelast

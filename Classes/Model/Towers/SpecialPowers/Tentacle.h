// INCOMPLETE
#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class Tentacle : public RSAnimatedSprite {};

}  // namespace ombrelast

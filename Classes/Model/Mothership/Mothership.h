// INCOMPLETE
#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class Mothership : public RSAnimatedSprite {
public:
    void jellyBounced();
};

}  // namespace ombrelast

// INCOMPLETE
#pragma once

#include "Classes/Extensions/Sprites/EmittingAnimatedSprite.h"

namespace ombrelast {

class Projectile : public EmittingAnimatedSprite {
public:
    static void removeAllProjectiles();
};

}  // namespace ombrelast

#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

/// The whirlpool that marks a building spot, and the splash where a unit lands. Its frames are in the sheet "game".
class Vortex : public RSAnimatedSprite {
public:
    /// Spinning. Null when its frames are not loaded.
    static Ref<Vortex> create();
    bool initSprite();

    /// Splashes in front of what has just been built on it, and is gone.
    void spawnAndRemove();
    /// Splashes at the draw order that it has, and is gone.
    void splash();
};

}  // namespace ombrelast

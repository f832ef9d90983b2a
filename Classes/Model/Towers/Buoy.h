#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

/// The ripples around a buoy.
class BuoyWater : public RSAnimatedSprite {
public:
    bool init();
};

/// Marks a free building spot.
class Buoy : public RSAnimatedSprite {
public:
    /// Null when its frames are not cached.
    static Ref<Buoy> create();

    bool initBuoy();
    /// Places it on the nearest whole point.
    void setPositionBuoy(Point position);
};

}  // namespace ombrelast

#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

/// The splash of a harpoon that missed. It removes itself.
class HarpoonHitWater : public RSAnimatedSprite {
public:
    bool initWithPosition(Point position);
    void cleanup() override;
};

}  // namespace ombrelast

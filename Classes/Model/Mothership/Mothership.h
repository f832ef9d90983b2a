// INCOMPLETE
#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class Mothership : public RSAnimatedSprite {
public:
    int getCredits() const;
    void setCredits(int credits);
    void jellyBounced();
    float dualShotPowerDistance() const;
    float dualShotPowerAngle() const;
};

}  // namespace ombrelast

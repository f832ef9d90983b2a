// INCOMPLETE
#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class BuildingNPCBase : public RSAnimatedSprite {
public:
    virtual bool initBuilding();
    void revived();
};

}  // namespace ombrelast

// INCOMPLETE
#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class ObjectMapDestructible : public Node {
public:
    virtual bool initDestructibleObjectWithHealth(float health);
    RSAnimatedSprite* getSprite() const;
    virtual void mapStarted();
};

}  // namespace ombrelast

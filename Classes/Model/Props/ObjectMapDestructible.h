// INCOMPLETE
#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class EnemyDamagerProtocol;

class ObjectMapDestructible : public Node {
public:
    virtual void modifyHP(float delta, EnemyDamagerProtocol* damager);
    virtual bool initDestructibleObjectWithHealth(float health);
    RSAnimatedSprite* getSprite() const;
    virtual void mapStarted();
};

}  // namespace ombrelast

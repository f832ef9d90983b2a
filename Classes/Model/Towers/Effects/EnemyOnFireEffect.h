// INCOMPLETE
#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class Enemy;

class EnemyOnFireEffect : public RSAnimatedSprite {
public:
    static Ref<EnemyOnFireEffect> create(Enemy& enemy);
    void updatePosition();
    void stop();
};

}  // namespace ombrelast

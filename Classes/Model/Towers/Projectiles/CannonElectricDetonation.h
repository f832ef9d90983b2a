// INCOMPLETE
#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class Enemy;

class CannonElectricDetonation : public RSAnimatedSprite {
public:
    /// Adds itself to the enemy.
    bool initWithHitEnemy(Enemy& enemy);
};

}  // namespace ombrelast

#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class Enemy;

/// The hooded figure who appears over a doomed enemy and swings his scythe.
class Reaper : public RSAnimatedSprite {
public:
    /// From now on the enemy counts as dead. False when the sheet is missing.
    bool initWithEnemy(Enemy& enemy);

private:
    void slice();
    void reap();

    Ref<Enemy> enemy_;
};

/// The soul that rises from a reaped enemy.
class Skull : public RSAnimatedSprite {
public:
    bool initWithEnemy(const Enemy& enemy);
};

}  // namespace ombrelast

#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class Enemy;

/// The swirl in which one enemy fades away and comes back farther from the mothership, with a ring on the water under
/// it. Nothing can aim at the enemy meanwhile.
class Teleport : public RSAnimatedSprite {
public:
    /// `distance` is along the lane, at a device scale of 1. False when a sheet is missing.
    bool initWithEnemy(Enemy& enemy, int distance);

private:
    void teleportEnemy();
    void moveEnemyBack();
    /// Puts the swirl and the ring on the enemy, and plays both once.
    void showOnEnemy(const std::string& animation);

    Ref<Enemy> enemy_;
    Ref<RSAnimatedSprite> area_;
    float distance_ = 0;
    /// Of the longer of the two animations.
    float duration_ = 0;
};

}  // namespace ombrelast

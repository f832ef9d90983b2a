#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class Enemy;

/// The flames on a unit that has sailed through lava. They do no harm, and after a while ask the unit to put them out.
class EnemyOnFireEffect : public RSAnimatedSprite {
public:
    /// Adds itself to the unit. Never null: without its sheet it shows nothing.
    static Ref<EnemyOnFireEffect> create(Enemy& enemy);
    bool initWithHitEnemy(Enemy& enemy);

    /// Follows the unit's turn.
    void updatePosition();
    /// Fades out and leaves.
    void stop();
    void cleanup() override;

private:
    void fitToEnemy();

    Weak<Enemy> burningEnemy_;
    Weak<Action> moveAction_;
};

}  // namespace ombrelast

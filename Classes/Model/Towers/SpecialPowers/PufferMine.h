#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Model/Enemies/EnemyProtocols.h"
#include "Classes/Model/Triggers/TriggerProtocols.h"

namespace ombrelast {

class PufferMinePower;

/// A puffer fish that waits on a lane, and bursts when a ship comes near. Fliers do not set it off, but the burst
/// reaches them.
class PufferMine : public RSAnimatedSprite, public EnemyInRangeTriggerDelegateProtocol, public EnemyDamagerProtocol {
public:
    /// False when the sheet is missing.
    bool initWithDelegate(PufferMinePower& power);
    /// Only the first call counts.
    void explode();

    void enemyInRange(Enemy& enemy) override;
    float triggerRange(Trigger& trigger) override;
    Point triggerPosition(Trigger&) override { return getPosition(); }
    bool applyHexWhenAttacking() const override { return true; }

private:
    void damageEnemies();
    void mineExploded();

    Weak<PufferMinePower> power_;
    bool exploded_ = false;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class Enemy;
class SniperShotPower;

/// The crosshair that closes on the sniper's target, and then deals the shot's damage. It is the target's child, and
/// tells the power when it leaves, whichever way.
class SniperTarget : public RSAnimatedSprite {
public:
    /// `successRate` is the chance in percent of 2 to 4 times the damage. False when the sheet is missing.
    bool initWithEnemy(Enemy& enemy, int successRate, int damage, SniperShotPower& power);

    void cleanup() override;

private:
    void damageEnemy();

    Weak<Enemy> enemy_;
    Weak<SniperShotPower> power_;
    int damage_ = 0;
    int successRate_ = 0;
};

}  // namespace ombrelast

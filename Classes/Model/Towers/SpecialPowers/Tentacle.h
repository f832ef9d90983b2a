#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Model/Enemies/EnemyProtocols.h"

namespace ombrelast {

class Enemy;
class TentacleGrabPower;

/// Holds one ship and squeezes it, until its time is over or the ship is moved or sunk. It outlasts its tower.
class Tentacle : public RSAnimatedSprite, public EnemyDamagerProtocol {
public:
    /// Stops the ship at once. False when the sheet is missing.
    bool initWithEnemy(Enemy& enemy, float holdSeconds, int damage, float interval, TentacleGrabPower& power);
    /// Only the first call counts.
    void ungrow();

    bool applyHexWhenAttacking() const override { return false; }
    void killedEnemy(EnemyProtocol&) override { ungrow(); }
    void cleanup() override;

private:
    void press() { animateByName("press"); }
    void damageEnemy();
    void letGo();

    Ref<Enemy> enemy_;
    Weak<TentacleGrabPower> power_;
    int damage_ = 0;
    bool ungrowing_ = false;
    Point grabPosition_;
};

}  // namespace ombrelast

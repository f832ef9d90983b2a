#pragma once

#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

class DeathAnimation;
class ExplosiveBargeGuy;

/// A load of powder that blows up when it is sunk or arrives, and hurts the units around it.
class ExplosiveBargeEnemy : public Enemy, public EnemyDamagerProtocol {
public:
    ExplosiveBargeEnemy() : Enemy("ExplosiveBargeEnemy") {}

    /// Only the first call counts.
    void explodeAndDamageEnemies();

    bool initEnemy() override;
    void innerDie() override;
    void pathEndedAtEndingPoint() override;
    bool playDeathAnimation() override;
    bool applyHexWhenAttacking() const override { return true; }

private:
    void damageEnemies();
    /// The second half of the blast, out of which the crewman flies. The barge has left the map by then.
    void playDeathAnimation1(DeathAnimation& blast, int z);
    /// The blast is over; the crewman, still in the air, passes in front of everything.
    static void playDeathAnimation2(DeathAnimation& blast, ExplosiveBargeGuy* guy);
    static void playDeathAnimation3(DeathAnimation& water);
    /// Null when his sheet cannot be loaded.
    ExplosiveBargeGuy* addExplodingGuy(int z);

    bool exploded_ = false;
};

/// The barge's crewman, thrown clear on a trail of smoke.
class ExplosiveBargeGuy : public EmittingAnimatedSprite {
public:
    /// `facing` and `properties` are the barge's. The caller adds him; he removes himself.
    bool initWith(Point position, SpriteOrientation facing, const Value& properties);

private:
    /// Also turns him the way that he flies.
    Bezier calculateBezier(SpriteOrientation facing, const Value& properties);
};

}  // namespace ombrelast

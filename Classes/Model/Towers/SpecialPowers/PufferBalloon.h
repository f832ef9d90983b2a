#pragma once

#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Triggers/TriggerProtocols.h"

namespace ombrelast {

/// An inflated puffer fish. Thrown onto a lane, it drifts against the traffic and bursts at the first enemy that it
/// meets. It is a unit only so that it can follow the lane: towers do not see it, and it outlasts its own.
class PufferBalloon : public Enemy, public EnemyInRangeTriggerDelegateProtocol, public EnemyDamagerProtocol {
public:
    PufferBalloon() : Enemy("PufferBalloon") {}

    /// Set the lane first. The attributes are the power's property list and its current level.
    bool initEnemyWithPosition(Point start, Point landing, const Value& powerAttributes, const Value& levelAttributes,
                               float delaySeconds);

    float activationRadius() const;
    float explosionRadius() const;
    /// Only the first call counts.
    void explodeIngoringDelay(bool immediately);

    void enemyInRange(Enemy&) override { explodeIngoringDelay(false); }
    float triggerRange(Trigger&) override { return activationRadius(); }
    Point triggerPosition(Trigger&) override { return getPosition(); }
    bool applyHexWhenAttacking() const override { return false; }

    /// The end of the throw.
    void resumeFollowingPath() override;
    void updateOrientation(SpriteOrientation facing) override;
    std::string actionFormatString() const override { return "float"; }
    void addHealthBar() override {}
    bool canAttackMotherShip() override { return false; }
    void attackMothership() override {}
    void setPosition(Point position) override;
    void moveBy(Point delta) override;

private:
    void turnAlong(Point move);
    void burst();
    void damageEnemies();

    Value powerAttributes_;
    Value levelAttributes_;
    bool flying_ = false;
    bool exploding_ = false;
};

}  // namespace ombrelast

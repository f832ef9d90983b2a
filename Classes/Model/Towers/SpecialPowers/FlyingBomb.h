#pragma once

#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Triggers/TriggerProtocols.h"

namespace ombrelast {

class FlyingBomb;

class FlyingBombDelegateProtocol {
public:
    virtual ~FlyingBombDelegateProtocol() = default;

    /// The bomb has left its loop to dive.
    virtual void flyingBombWillExplode(FlyingBomb& bomb) = 0;
    virtual void flyingBombDidExplode(FlyingBomb& /*bomb*/) {}
    virtual float activationRadius() const = 0;
    virtual float explosionRadius() const = 0;
    /// A range text.
    virtual const std::string& damage() const = 0;
};

/// A winged bomb that circles its tower until a ship comes near, and then dives onto it. It is a unit only so that it
/// can follow its loop: towers do not see it.
class FlyingBomb : public Enemy, public EnemyInRangeTriggerDelegateProtocol, public EnemyDamagerProtocol {
public:
    FlyingBomb() : Enemy("FlyingBomb") {}

    bool initEnemy(Point start, FlyingBombDelegateProtocol& delegate);
    using Enemy::initEnemy;

    static constexpr float lapDuration() { return 8.43f; }
    /// -1 before the first lap.
    float currentLapTime() const;
    /// Only the first call counts.
    void explodeWithEnemy(Enemy& enemy);

    void enemyInRange(Enemy& enemy) override;
    float triggerRange(Trigger&) override { return delegate_ ? delegate_->activationRadius() : 0; }
    Point triggerPosition(Trigger&) override { return getPosition(); }
    bool applyHexWhenAttacking() const override { return true; }

    /// Changes its flying height.
    Ref<Action> climb(float seconds, float from, float to);
    void update(float dt) override;
    void updateOrientation(SpriteOrientation facing) override;
    float mass() const override { return 0.2f; }
    void addHealthBar() override {}
    bool canAttackMotherShip() override { return false; }
    bool collidesWithMothership() const override { return false; }
    void attackMothership() override {}

private:
    void damageEnemies();
    /// Leaves once the damage is done and the animation is over, in either order.
    void innerExplode();

    Weak<FlyingBombDelegateProtocol> delegate_;
    float lapStart_ = -1;
    int previousPathIndex_ = 0;

    bool diving_ = false;
    bool damageDone_ = false;
    bool explosionShown_ = false;
    // Taken when the dive begins, as the tower may be sold before it ends.
    float explosionRadius_ = 0;
    std::string damage_;
};

}  // namespace ombrelast

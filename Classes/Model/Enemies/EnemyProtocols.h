#pragma once

// How a unit and whatever hurts it see each other.

namespace ombrelast {

class EnemyDamagerProtocol;

/// The face of a unit that is handed to its damagers. `as<Enemy>(&unit)` gives the rest.
class EnemyProtocol {
public:
    virtual ~EnemyProtocol() = default;

    virtual void die() = 0;
    virtual bool updatesOrientationForAngle(int degrees) const = 0;
    virtual void modifyHPModifiedBy(float delta, EnemyDamagerProtocol* damager) = 0;
    virtual float HP() const = 0;
    virtual float speed() const = 0;
    virtual int value() const = 0;
    virtual int strength() const = 0;
};

/// A source of damage or healing. Units remember it weakly, so it must also be an `engine::Object`.
class EnemyDamagerProtocol {
public:
    virtual ~EnemyDamagerProtocol() = default;

    /// Whether its hits are amplified on hexed units.
    virtual bool applyHexWhenAttacking() const = 0;
    virtual bool respondsToSelectorKilledEnemy() const { return false; }
    /// A unit that it was the last to hit has died. Comes only while `Enemy::isKilledEnemyProtocol`.
    virtual void killedEnemy(EnemyProtocol& /*enemy*/) {}
    /// Whether a hired unit's morale boost makes its shots hit harder.
    virtual bool moraleBoostActivated() const { return false; }
    /// Follows every change of hit points that it caused. Damage is negative.
    virtual void damagedEnemy(EnemyProtocol& /*enemy*/, float /*delta*/) {}
    /// A kill that counts for the "high_flier" challenge.
    virtual void addEnemyKilled() {}
};

}  // namespace ombrelast

#pragma once

// What the owner of a trigger implements. An owner that is a node gets the trigger as its child, so the trigger runs
// while the owner is on stage and ends with it.

#include "Classes/Model/Battle/EnemyTypeMask.h"
#include "Classes/Prelude.h"

namespace ombrelast {

class Enemy;
class Trigger;

class TriggerDelegateProtocol {
public:
    virtual ~TriggerDelegateProtocol() = default;

    virtual EnemyTypeMask affectedEnemyTypesForTrigger(Trigger& /*trigger*/) { return EnemyTypeMask::all(); }
    /// A slowing trigger has taken hold of the unit.
    virtual void enemyWasAffectedByTrigger(Trigger& /*trigger*/, Enemy& /*enemy*/) {}
    /// The node that the owner stands for.
    virtual Node* getChildsProtocol() { return nullptr; }
    /// Whether its triggers update before the units move, as those of tower powers do.
    virtual bool updatesTriggersEarly() const { return false; }
};

/// The owner of a trigger whose area is a range ellipse.
class RangedTriggerDelegateProtocol : public TriggerDelegateProtocol {
public:
    /// The horizontal semi-axis, in points.
    virtual float triggerRange(Trigger& trigger) = 0;
    virtual Point triggerPosition(Trigger& trigger) = 0;
};

class EnemyInRangeTriggerDelegateProtocol : public RangedTriggerDelegateProtocol {
public:
    virtual void enemyInRange(Enemy& enemy) = 0;
    virtual void enemyLeave(Enemy& /*enemy*/) {}
};

class IntervaledTriggerDelegateProtocol : public RangedTriggerDelegateProtocol {
public:
    /// An interval has passed with units in range. The owner answers, sooner or later, with `applyEffect`.
    virtual void activateEffect(Trigger& trigger) = 0;
};

/// Implemented by an `Enemy`, to which the drained blood flies.
class HPDrainingTriggerProtocol : public IntervaledTriggerDelegateProtocol {
public:
    virtual void appliedEffectToEnemy(Enemy& enemy, float drainedHP) = 0;
};

/// The range is measured from `getChildsProtocol`, the ship; `triggerPosition` is the cannon's pivot.
class RotaCannonTriggerProtocol : public RangedTriggerDelegateProtocol {
public:
    /// The width of the firing arc, in degrees.
    virtual float triggerAngle(Trigger& trigger) = 0;
    /// The cannon's heading, in degrees clockwise from up.
    virtual float currentAngle(Trigger& trigger) = 0;
    /// The length of the barrel.
    virtual float rotaCannonPositionOffset() = 0;
};

}  // namespace ombrelast

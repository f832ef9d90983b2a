#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Model/Enemies/EnemyProtocols.h"
#include "Classes/Model/Triggers/TriggerProtocols.h"

namespace ombrelast {

/// A pool of goo, oil or lava. For a while it slows the ships in it and bites them at intervals, and lava sets them
/// alight. Fliers pass unharmed.
class ChemDetonation : public RSAnimatedSprite, public RangedTriggerDelegateProtocol, public EnemyDamagerProtocol {
public:
    /// `attributes` are the shooter's. The pool places itself, and the caller adds it to the map.
    bool initWithTargetEnemy(Enemy* enemy, Point position, const Value& attributes);

    const Value& getAttributesDictionary() const { return attributes_; }
    float blastRadius() const;
    /// What is added to a ship's speed factor.
    float speedModifier() const;

    bool applyHexWhenAttacking() const override { return true; }
    float triggerRange(Trigger&) override { return blastRadius(); }
    Point triggerPosition(Trigger& trigger) override;
    EnemyTypeMask affectedEnemyTypesForTrigger(Trigger&) override { return EnemyTypeMask::surfaceOnly(); }
    void enemyWasAffectedByTrigger(Trigger& trigger, Enemy& enemy) override;
    Node* getChildsProtocol() override { return this; }

private:
    bool isLava() const;
    bool initPictures(Point position);
    void setupGoo();
    void spread();
    void damageEnemies();
    void endGoo();

    Value attributes_;
    Weak<Trigger> speedTrigger_;
    Weak<RSAnimatedSprite> explosionSprite_;
};

}  // namespace ombrelast

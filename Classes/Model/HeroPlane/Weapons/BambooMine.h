#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Model/HeroPlane/Weapons/BombWeapons.h"
#include "Classes/Model/Triggers/SensingTriggers.h"

namespace ombrelast {

/// A mine that floats where it lands, and blows up when a ship comes near. Fliers do not set it off, but are hurt.
class BambooMine : public RSAnimatedSprite, public EnemyInRangeTriggerDelegateProtocol {
public:
    bool initWithDelegate(BambooMineWeapon& weapon);
    /// Puts it on the map, falling from the plane. It is armed once it has settled.
    void dropMine(HeroPlane& plane);
    /// Only the first call counts.
    void explode();

    void enemyInRange(Enemy& enemy) override;
    float triggerRange(Trigger&) override { return weapon_->mineActivationRadius(); }
    Point triggerPosition(Trigger&) override { return getPosition(); }
    void cleanup() override;

private:
    void animateBySplash();
    void animateByIdle();
    void damageEnemies();
    void playMineExplodedSound();
    void mineExploded();

    Ref<BambooMineWeapon> weapon_;
    Ref<EnemyInRangeTrigger> trigger_;
    bool exploding_ = false;
};

}  // namespace ombrelast

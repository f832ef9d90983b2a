#pragma once

// Enemies that strengthen the units around them. Each has a trigger as its child, which ends when the unit leaves.

#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Triggers/AuraTriggers.h"
#include "Classes/Model/Triggers/IntervaledTriggers.h"

namespace ombrelast {

/// A unit in the middle of its trigger's range. `Protocol` is what that trigger asks of its owner.
template <class Protocol>
class RangedEnemy : public Enemy, public Protocol {
public:
    using Enemy::Enemy;

    virtual float range() const { return scaledProperty("Range"); }
    float triggerRange(Trigger&) override { return range(); }
    Point triggerPosition(Trigger&) override { return getPosition(); }
};

/// Beats a drum that armours his own folk for a while.
class BerserkerEnemy : public RangedEnemy<IntervaledTriggerDelegateProtocol> {
public:
    BerserkerEnemy() : RangedEnemy("BerserkerEnemy") {}

    float getArmourBoost() const { return armourBoost_; }
    void setArmourBoost(float boost) { armourBoost_ = boost; }
    /// The boost lands at the end of the beat. A turn cuts the beat short, and then there is none.
    void bangDrum();

    bool initEnemy() override;
    void updateOrientation(SpriteOrientation facing) override;
    void activateEffect(Trigger&) override { bangDrum(); }

private:
    /// The end of the beat: back to the idle loop, and the boost lands.
    void bangDrum1();

    float armourBoost_ = 0;
    Ref<RSAnimatedSprite> emblem_;
    Ref<IntervaledArmourModificationTrigger> trigger_;
};

/// Wards every unit near him against magic, other mages excepted.
class DarkMageEnemy : public RangedEnemy<RangedTriggerDelegateProtocol> {
public:
    DarkMageEnemy() : RangedEnemy("DarkMageEnemy") {}

    float getMagicArmourBoost() const { return magicArmourBoost_; }
    void setMagicArmourBoost(float boost) { magicArmourBoost_ = boost; }

    bool initEnemy() override;
    void updateOrientation(SpriteOrientation facing) override;
    float tentacleScale() const override { return 100; }

private:
    float magicArmourBoost_ = 0;
    Ref<RSAnimatedSprite> emblem_;
};

/// A tug that steadily repairs the units near it.
class EngineeringShipEnemy : public RangedEnemy<RangedTriggerDelegateProtocol> {
public:
    EngineeringShipEnemy() : RangedEnemy("EngineeringShipEnemy") {}

    bool initEnemy() override;
    void updateOrientation(SpriteOrientation facing) override;

private:
    void prepareSmokeSprite();

    Ref<RSAnimatedSprite> smokeSprite_;  // null in the encyclopedia
};

/// Blows gusts that speed up the units ahead of it.
class WindshipEnemy : public RangedEnemy<IntervaledTriggerDelegateProtocol> {
public:
    WindshipEnemy() : RangedEnemy("WindshipEnemy") {}

    float windInterval() const { return getPropertyDictionary()["WindInterval"].asFloat(); }
    float windDuration() const { return getPropertyDictionary()["WindDuration"].asFloat(); }
    float windSpeedMofication() const { return getPropertyDictionary()["WindSpeedModification"].asFloat(); }
    /// How far behind the ship a unit is still blown, at a device scale of 1.
    float windDistanceDelta() const { return getPropertyDictionary()["WindDistanceDelta"].asFloat(); }
    float windRange() const { return scaledProperty("WindRange"); }
    WindSpeedModificationTrigger* getTrigger() const { return trigger_; }
    void setTrigger(WindSpeedModificationTrigger* trigger) { trigger_ = trigger; }
    RSAnimatedSprite* getBlowerEffect() const { return blowerEffect_; }
    void setBlowerEffect(RSAnimatedSprite* blower) { blowerEffect_ = blower; }

    bool initEnemy() override;
    void updateOrientation(SpriteOrientation facing) override;
    float range() const override { return windRange(); }
    void activateEffect(Trigger& trigger) override;

private:
    void enableBlowerEffect() { blowerEffect_->setVisible(true); }
    void disableBlowerEffect() { blowerEffect_->setVisible(false); }
    void updateBlowerEffectOrientation(SpriteOrientation facing);

    Ref<WindSpeedModificationTrigger> trigger_;
    Ref<RSAnimatedSprite> blowerEffect_;
};

}  // namespace ombrelast

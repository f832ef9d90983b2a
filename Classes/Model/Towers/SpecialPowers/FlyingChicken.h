#pragma once

#include "Classes/Application/Utilities/CCRange.h"
#include "Classes/Extensions/Sprites/EmittingAnimatedSprite.h"
#include "Classes/Model/Enemies/EnemyProtocols.h"

namespace ombrelast {

class ChickenSquadronPower;

/// One bomber of a squadron. It lays its egg when it reaches or passes its target, and leaves at the screen's edge.
class FlyingChicken : public EmittingAnimatedSprite {
public:
    /// `squadIndex` counts from 1, the leader. False when the sheet is missing.
    bool initWithDelegate(ChickenSquadronPower& power, int squadIndex, Point position, Point direction);

    void setSquadDelegate(ChickenSquadronPower* power);
    int getSquadIndex() const { return squadIndex_; }
    /// Before the device scale.
    float getSpeed() const { return settings_["speed"].asFloat(); }
    void setTarget(Point target) { target_ = target; }
    /// A unit vector.
    void setDirection(Point direction) { direction_ = direction; }

    void update(float dt) override;

private:
    void faceDirection();
    void dropEgg();
    bool hasLeftScreen() const;

    Weak<ChickenSquadronPower> power_;
    /// The power's property list.
    Value settings_;
    int squadIndex_ = 0;
    Point target_;
    Point direction_;
    bool eggDropped_ = false;
    /// How the chicken is drawn: each way has its own animation and mirroring.
    enum class Orientation { None = 0, NorthEast = 1, SouthEast = 2, NorthWest = 3, SouthWest = 4 };
    Orientation orientationState_ = Orientation::None;
    float age_ = 0;
};

/// Falls, and hurts the ships around it twice: as it bursts, and as the burst ends.
class ChickenEgg : public RSAnimatedSprite, public EnemyDamagerProtocol {
public:
    /// False when the picture is missing.
    bool initWithPosition(Point position, float fallHeight, float blastRadius, CCRange damageRange);

    bool applyHexWhenAttacking() const override { return false; }
    void setPosition(Point position) override;

private:
    void burst();
    void damageEnemies();

    float blastRadius_ = 0;
    CCRange damageRange_;
};

}  // namespace ombrelast

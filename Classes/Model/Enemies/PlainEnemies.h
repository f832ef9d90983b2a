#pragma once

// The enemies that simply sail or fly down their lane. What sets them apart is in their property lists.

#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

class ArmourEnemy : public Enemy {
public:
    ArmourEnemy() : Enemy("ArmourEnemy") {}
};

class HeadHunterEnemy : public Enemy {
public:
    HeadHunterEnemy() : Enemy("HeadHunterEnemy") {}
};

class HeavyGalleonEnemy : public Enemy {
public:
    HeavyGalleonEnemy() : Enemy("HeavyGalleonEnemy") {}
};

class HeavyWindSurferEnemy : public Enemy {
public:
    HeavyWindSurferEnemy() : Enemy("HeavyWindSurferEnemy") {}
};

class LightWindSurferEnemy : public Enemy {
public:
    LightWindSurferEnemy() : Enemy("LightWindSurferEnemy") {}
};

class RaftEnemy : public Enemy {
public:
    RaftEnemy() : Enemy("RaftEnemy") {}
};

class RaiderEnemy : public Enemy {
public:
    RaiderEnemy() : Enemy("RaiderEnemy") {}
};

class RowBoatEnemy : public Enemy {
public:
    RowBoatEnemy() : Enemy("RowBoatEnemy") {}
};

/// Never turns to where it is going.
class BarrelBruteEnemy : public Enemy {
public:
    BarrelBruteEnemy() : Enemy("BarrelBruteEnemy") {}

    bool updatesOrientationForAngle(int /*degrees*/) const override { return false; }
};

/// The scene releases two `VespaEnemy` units from its wreck.
class BunkerEnemy : public Enemy {
public:
    BunkerEnemy() : Enemy("BunkerEnemy") {}

    float tentacleScale() const override { return 90; }
    Point tentaclePosOffset() const override;
};

class MediumGalleonEnemy : public Enemy {
public:
    MediumGalleonEnemy() : Enemy("MediumGalleonEnemy") {}

    float tentacleScale() const override { return 85; }
    Point tentaclePosOffset() const override;
};

class SpeedBoatEnemy : public Enemy {
public:
    SpeedBoatEnemy() : Enemy("SpeedBoatEnemy") {}

    float tentacleScale() const override { return 160; }
    Point tentaclePosOffset() const override;
};

/// Cannon balls may bounce off it.
class PedaloEnemy : public Enemy {
public:
    PedaloEnemy() : Enemy("PedaloEnemy") {}

    /// From 0 to 1.
    float deflectChance() const { return getPropertyDictionary()["DeflectChance"].asFloat() / 100; }
    float tentacleScale() const override { return 100; }
    Point tentaclePosOffset() const override;
};

/// A flyer whose shadow follows its facing.
class GyrocopterEnemy : public Enemy {
public:
    GyrocopterEnemy() : Enemy("GyrocopterEnemy") {}

    bool initEnemy() override;
    void updateOrientation(SpriteOrientation facing) override;
};

/// A flyer with a fixed shadow.
class SkinBalloonEnemy : public Enemy {
public:
    SkinBalloonEnemy() : Enemy("SkinBalloonEnemy") {}

    bool initEnemy() override;
};

}  // namespace ombrelast

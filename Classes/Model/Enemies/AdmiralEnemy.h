#pragma once

#include <optional>

#include "Classes/Application/Utilities/CCRange.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

class StunCannonProjectile;
class Tower;

/// The last boss. His warship stuns towers with volleys of shells. Once it is sunk, its light travels under water back
/// to the edge of the map and rises there as a stone golem; only the golem's death counts as the boss's.
class AdmiralEnemy : public Enemy {
public:
    /// He can be hurt only as the warship, and as the golem once that has risen.
    enum class Stage {
        Warship = 0,
        WarshipDying = 1,
        GlowAppearing = 2,
        GlowTravelling = 3,
        Golem = 4,
        GolemDying = 5
    };

    AdmiralEnemy() : Enemy("AdmiralEnemy") {}

    Stage getStage() const { return stage_; }
    void fireShockCannons();
    /// A unit that has no parent yet, as in the encyclopedia, is the golem at once.
    void transformToGolem();
    /// Leaves only the cannons that are seen from the front.
    void removeCannonSide();

    bool initEnemy() override;
    bool isBoss() const override { return true; }
    float getMaxHP() const override;
    void innerDie() override;
    bool playDeathAnimation() override { return true; }
    void addHealthBar() override;
    /// He has no back: sailing upwards he shows his front.
    void updateOrientationForAngle(int degrees) override;
    void updateOrientation(SpriteOrientation facing) override;

private:
    using Towers = std::vector<Ref<Tower>>;

    /// Where one shot of a volley leaves the ship, and where it may go.
    struct Muzzle {
        RSAnimatedSprite* cannon = nullptr;  // the one that recoils, if any
        Point spawnPoint;
        CCRange sector;  // first and last degree, counter-clockwise from up
        bool behindShip = false;
    };

    const Value& cannonAttributes() const { return getPropertyDictionary()["MainProjectile"]; }
    float shockCannonInterval() const { return cannonAttributes()["ShotInterval"].asFloat(); }
    const std::string& towersToTarget() const { return getPropertyDictionary()["TowersToTarget"].asString(); }
    const std::string& minimumMissingProjectiles() const {
        return getPropertyDictionary()["MinimumMissingProjectiles"].asString();
    }
    const std::string& randomProjectileDistance() const {
        return getPropertyDictionary()["RandomProjectileDistance"].asString();
    }
    float glowAppearDelay() const { return getPropertyDictionary()["GlowAppearDelay"].asFloat(); }
    float glowTravelDuration() const { return getPropertyDictionary()["GlowTravelDuration"].asFloat(); }
    float golumSpawnDistanceFromEdgeOfScreen() const { return scaledProperty("GolemSpawnDistanceFromEdge"); }
    float golemRiseDelay() const { return getPropertyDictionary()["GolemRiseDelay"].asFloat(); }
    float golemDeathShakeTime() const { return getPropertyDictionary()["GolemDeathShakeTime"].asFloat(); }
    /// His own lane when the level has none of that name.
    PathFinder* golemTravelPath() const;

    // AdmiralEnemy.cpp: the ship and its cannons
    Ref<RSAnimatedSprite> addCannon(const std::string& sheet, Point anchor);
    Ref<RSAnimatedSprite> createFrontViewCannon();
    void showCannonsForFacing();
    void mountSideCannon(RSAnimatedSprite* cannon, Point place, float bob);
    void removeCannons();
    void updateHealthBarPosition();

    // AdmiralVolley.cpp
    /// None when a cannon that it needs is gone.
    std::optional<Muzzle> muzzleForShot(int turn) const;
    Muzzle frontMuzzle(int turn) const;
    Muzzle sideMuzzle(int turn) const;
    Tower* getTowerToTargetAtAngleRange(CCRange sector, const Towers& candidates) const;
    /// A miss: somewhere in the sector around him.
    Point getRandomTargetPositionWithSpawnPoint(Point spawnPoint, CCRange sector) const;
    void fireCannon(const Muzzle& muzzle, Point target, float wait);
    static void fireCannon1(RSAnimatedSprite& cannon);
    void testProjectileBehindShip();
    void rockAfter(float wait);

    // AdmiralGolem.cpp: from the ship's death on
    /// Plays once, above the units, where he is, and then hands the picture to `done`, which takes it away; without a
    /// picture, or off the map, `done` comes at once.
    void playEffectOverMap(const Ref<RSAnimatedSprite>& effect, const std::string& animation,
                           void (AdmiralEnemy::*done)(RSAnimatedSprite*));
    void admiralDied();
    void admiralDied1();
    void admiralDied2(RSAnimatedSprite* explosion);
    void glowAppear();
    void glowAppear1();
    void glowAppear2();
    void generateGlowPath();
    bool isInGollumSpawningArea(Point point) const;
    void startThrobbingAnim();
    void stopThrobbingAnim();
    void glowMove();
    void updateGlowPosition(float progress);
    void glowFinished();
    void transformToGolem1(RSAnimatedSprite* rising);
    void golemDied();
    void golemDied1();
    void golemDied2(RSAnimatedSprite* lights);
    void doShakeAnimation();
    void doShakeAnimation1();
    void doShakeAnimation2();

    Stage stage_ = Stage::Warship;
    bool risen_ = false;
    // Seen from the front: to the left and to the right of the hull.
    Ref<RSAnimatedSprite> leftCannon_, rightCannon_;
    // Seen from the side.
    Ref<RSAnimatedSprite> sternCannon_, bowCannon_, broadsideCannon_;
    std::vector<Weak<StunCannonProjectile>> shotsBehindShip_;
    Ref<PathFinder> glowPath_;
    /// From the glow path's start to each of its smoothed points.
    std::vector<float> glowDistances_;
};

}  // namespace ombrelast

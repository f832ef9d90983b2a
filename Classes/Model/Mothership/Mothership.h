#pragma once

#include <array>

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Model/Enemies/EnemyProtocols.h"
#include "Classes/Model/Triggers/TriggerProtocols.h"

namespace ombrelast {

class Bird;
class BombardProjectile;
class DroneTower;
class RotaCannonTrigger;

enum class MothershipAttackType { Bombard = 0, RotaCannon = 1 };

/// The Ombrelast, the player's ship at the end of the lanes. She holds the level's lives and coins, guards a sector of
/// the sea with her rotating cannon, launches the two pirate powers and carries the boost birds.
///
/// Bearings are degrees clockwise from straight up.
class Mothership : public RSAnimatedSprite, public RotaCannonTriggerProtocol, public EnemyDamagerProtocol {
public:
    /// Four ports along her side, from the left, and the mortar on her far side.
    enum class Cannon { Left, MidLeft, MidRight, Right, Back };

    /// Null when her sheet cannot be loaded. The battle's sprite layer should exist, for the foam around her.
    static Ref<Mothership> createMothership();

    // Coins and lives. The setters refresh the HUD, and no lives left ends the game.

    int getCredits() const { return credits_; }
    void setCredits(int credits);
    int getLives() const { return lives_; }
    void setLives(int lives);
    /// For counting either up with a tween; `key` is "credits" or "lives".
    void updateTweenAction(float value, std::string_view key);
    /// An enemy has reached her.
    void looseLives(int count);
    /// A brawl hides the crew, until "LoseLiveDuration" after the last hit.
    void animateFight();
    void removeFight();

    // The rotating cannon

    float getRotaCannonAngle() const { return rotaCannonAngle_; }
    void setRotaCannonAngle(float bearing) { rotaCannonAngle_ = bearing; }
    /// Points it where the level's lanes come in.
    void setupRotaCannon();
    /// The horizontal semi-axis of its reach, in points.
    float triggerRange() const;
    Point triggerPosition() const;
    /// The sector's width in degrees. It widens towards up and down, where the ellipse is shorter.
    float triggerAngle() const;
    float rotaCannonPositionOffset() override;
    float rotaCannonReloadTime() const { return attributes_["RotaCannonReloadTime"].asFloat(); }
    float rotaCannonEllipseOffset() const { return attributes_["RotaCannonEllipseOffset"].asFloat(); }
    const Value& rotaCannonAttributesForCurrentLevel() const { return attributes_["MainProjectile"]; }
    /// How far, in points, and by how many radians the two halves of a dual shot fly apart.
    float dualShotPowerDistance() const;
    float dualShotPowerAngle() const { return attributes_["DualShotPowerAngle"].asFloat(); }

    // Firing

    Cannon chooseCannonForTargetPosition(Point target) const;
    /// Only the muzzle's flash.
    void fireCannon(Cannon cannon, int loops, float wait, float frameSeconds);
    void fireCannonBall(Point target, Cannon cannon, float wait, const Value& attributes, MothershipAttackType type);
    void fireBombardWithTargetPosition(Point target, const Value& attributes);
    static int getMothershipBombardNumOfCannonballs();
    void launchDroneWithTargetPosition(Point target);

    // Boost birds

    const std::vector<Ref<Bird>>& getToucans() const { return toucans_; }
    /// Replaces the birds with those of the named boosters: "toucan", "love_bird", "parrot".
    void setUpToucans(const std::vector<std::string>& names);
    /// She has begun a jelly bounce, and the birds go along with it.
    void jellyBounced();

    const Value& getAttributes() const { return attributes_; }
    void setAttributes(Value attributes) { attributes_ = std::move(attributes); }
    const std::string& getClassDescription() const { return classDescription_; }
    void setClassDescription(std::string text) { classDescription_ = std::move(text); }

    /// Snaps to whole points.
    void setPosition(Point position) override;

    float triggerRange(Trigger&) override { return triggerRange(); }
    Point triggerPosition(Trigger&) override { return triggerPosition(); }
    float triggerAngle(Trigger&) override { return triggerAngle(); }
    float currentAngle(Trigger&) override { return rotaCannonAngle_; }
    Node* getChildsProtocol() override { return this; }
    bool applyHexWhenAttacking() const override { return true; }

private:
    static constexpr size_t kPortCount = 4;

    bool init();
    Point pointOnHull(Point fractions) const;
    Ref<RSAnimatedSprite> addPart(const std::string& basename, Point fractions);
    void setUpCrew();
    void setUpWater();
    void setUpCannons();

    void startPirateIdle();
    void stopPirateIdle();
    void animatePirate(bool lookRight);
    void startTucanIdle();
    void stopTucanIdle();
    void animateTucan(bool breathe);
    void piratePood();
    void dropDropping();
    void shakeSword();
    void selectorJellyBounced();

    RSAnimatedSprite& flashOf(Cannon port) const { return *flashes_[static_cast<size_t>(port)]; }
    /// In the battle's sprite layer.
    Point muzzlePosition(Cannon cannon) const;
    void rotaCannonAttack();
    void testProjectilesBehindMothership();
    void recoil(Cannon cannon);
    void launchDrone();

    int credits_ = 0;
    int lives_ = 0;
    Value attributes_;
    std::string classDescription_;
    std::vector<Ref<Bird>> toucans_;

    Ref<RSAnimatedSprite> pirate_, tucan_, fight_;
    Ref<RSAnimatedSprite> water_;  // not a child: it lies below the units that sail up to her
    std::array<Ref<RSAnimatedSprite>, kPortCount> flashes_;

    float rotaCannonAngle_ = 0;
    float rotaCannonLastShotTime_ = 0;
    Ref<RotaCannonTrigger> rotaCannonTrigger_;
    std::vector<Weak<BombardProjectile>> projectilesBehindShip_;
    Weak<DroneTower> pendingDrone_;
    Point droneTarget_;
};

}  // namespace ombrelast

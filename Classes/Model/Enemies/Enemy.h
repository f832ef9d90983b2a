#pragma once

#include "Classes/Extensions/Sprites/EmittingAnimatedSprite.h"
#include "Classes/Model/Enemies/EnemyProtocols.h"
#include "Classes/Model/Enemies/EnemyTypes.h"

namespace ombrelast {

class EnemyOnFireEffect;
class HealthBar;
class PathFinder;

/// A unit of the battle: every enemy and boss, and also the player's planes, hired units, balloons and bombs. It takes
/// its numbers and its sheet from the property list named after its class, steers along a path, turns to one of four
/// facings, takes damage and dies.
///
/// A constructor only names the class; the unit is usable after `initEnemy`. `makeEnemy<T>()` does both.
class Enemy : public EmittingAnimatedSprite, public EnemyProtocol {
public:
    static constexpr int kDefaultZOrderLayer = 6;
    /// For what floats above the whole battle: rewards, hints and drained blood.
    static constexpr int kOverlayZOrderLayer = 14;

    explicit Enemy(std::string className = "Enemy") : className_(std::move(className)) {}

    /// False when the class's property list or sheet cannot be loaded.
    virtual bool initEnemy();
    virtual void setupEnemyWithDictionary(const Value& properties);

    // Class-wide switches

    /// While the encyclopedia shows units, they neither travel nor announce themselves.
    static bool isPiratePediaActive() { return piratePediaActive_; }
    static void setPiratePediaActive(bool active) { piratePediaActive_ = active; }
    /// While set, a dying unit tells its last damager.
    static bool isKilledEnemyProtocol() { return reportsKills_; }
    static bool getIsKillEnemyProtocol() { return reportsKills_; }
    static void setIsKillEnemyProtocol(bool report) { reportsKills_ = report; }

    // What kind of unit it is

    /// Null, reported, for an unknown class.
    static Value propertiesWithClassName(const std::string& className);
    static EnemyType typeWithString(std::string_view text);
    static EnemyType typeWithClassName(const std::string& className);
    /// The class's first right-facing frame. Null for an unknown class.
    static Ref<Sprite> getPreviewIcon(const std::string& className);
    /// The path of the death sounds, with a "%d" for the number of one of them.
    static std::string deathSound();

    const std::string& getClassName() const { return className_; }
    const Value& getPropertyDictionary() const { return properties_; }
    void setPropertyDictionary(const Value& properties);
    const Value& getMothershipAttributes() const { return mothershipAttributes_; }
    void setMothershipAttributes(const Value& attributes) { mothershipAttributes_ = attributes; }

    virtual EnemyType getType() const { return base_.type; }
    bool isFlying() const { return getType() == EnemyType::Flying; }
    virtual bool isBoss() const { return false; }
    /// True for what fights for the player. Like `hasNewEnemyDialog`, it goes by the class name.
    bool isPlayerUnit() const;
    /// True for the units that the encyclopedia introduces, which are also those that a level waits for.
    bool hasNewEnemyDialog() const;
    virtual bool animatesRandomly() const { return true; }
    /// Coins paid at its death.
    int value() const override { return properties_["Value"].asInt(); }
    /// Lives lost when it reaches the mothership.
    int strength() const override { return properties_["Strength"].asInt(); }
    /// Empty for a unit that leaves no wreck.
    const std::string& deathAnimation() const { return properties_["DeathAnimation"].asString(); }
    /// A point text, or null.
    const Value& deathAnimationAnchor() const { return properties_["DeathAnimationAnchor"]; }

    // State

    /// Whether it can be aimed at and hurt: alive, on the map, not teleporting and not removed from the battle.
    bool isValid() const;
    bool isDead() const { return status_ == EnemyStatus::Dead; }
    EnemyStatus getStatus() const { return status_; }
    /// Ignored once the unit is dead: only `revive` undoes a death.
    void setStatus(EnemyStatus status);
    /// In game seconds, counted from about the start of the level.
    float age() const;

    bool getHasToes() const { return hasToes_; }
    void setHasToes(bool hasToes) { hasToes_ = hasToes; }
    bool getPolymorphing() const { return polymorphing_; }
    void setPolymorphing(bool polymorphing) { polymorphing_ = polymorphing; }
    bool getHitByKraken() const { return hitByKraken_; }
    void setHitByKraken(bool hit) { hitByKraken_ = hit; }
    bool getHitByTentacle() const { return hitByTentacle_; }
    void setHitByTentacle(bool hit) { hitByTentacle_ = hit; }
    int getTentacleAmount() const { return tentacleAmount_; }
    void setTentacleAmount(int amount) { tentacleAmount_ = amount; }

    // Hit points and armour

    float HP() const override { return hp_; }
    virtual void setHP(float hp) { hp_ = hp; }
    virtual float getMaxHP() const;
    /// The one way to hurt (negative) or heal a unit. The caller has applied armour; the damager may be null.
    void modifyHPModifiedBy(float delta, EnemyDamagerProtocol* damager) override;
    EnemyDamagerProtocol* getLastDamager() const { return lastDamager_; }

    /// Percentages, which boosts can push beyond 100.
    virtual float getArmour() const;
    virtual float getMagicArmour() const;
    /// These answer the modified armour, not the modifier.
    float getArmourModifier() const { return Enemy::getArmour(); }
    float getMagicArmourModifier() const { return Enemy::getMagicArmour(); }
    // The three modifiers start at 1. Their setters add, and an effect takes its own delta back when it ends.
    void setArmourModifier(float delta) { armourModifier_ += delta; }
    void setMagicArmourModifier(float delta) { magicArmourModifier_ += delta; }
    /// Ignored outside a level.
    virtual void setSpeedModifier(float delta);
    /// Never below 0.001.
    float getSpeedModifier() const { return speedModifier_; }

    virtual void addHealthBar();
    virtual void updateHealthBar();
    void removeHealthBar();
    HealthBar* getHealthBar() const { return healthBar_; }
    void setHealthBar(HealthBar* bar);

    // Death

    void die() override;
    /// The death itself, without a subclass's say in `die`. Pays once, however often it is called.
    virtual void innerDie();
    /// True when a wreck has taken the unit's place, and the unit is to be removed. An override that answers false
    /// removes the unit itself, or brings it back.
    virtual bool playDeathAnimation();
    float delayBeforeDeathAnim() const;
    void awardToesOrNot();

    // Status effects

    bool getHexed() const { return hexed_; }
    /// A hex wears off by itself: false is ignored.
    void setHexed(bool hexed);
    Sprite* getHexEffect() const { return hexEffect_; }
    void setHexEffect(Sprite* icon) { hexEffect_ = icon; }

    /// `effect` holds "NAME" and "ATTRIBUTES".
    void applyEffectWithDictionary(const Value& effect);
    /// `attributes` holds "damage" (a range), "interval" and "duration".
    void becomePoisonedWithAttributes(const Value& attributes);
    virtual bool isPoisoned() const;

    void addFireEffect();
    void stopFireEffect();
    bool hasFireEffect() const { return fireEffect_ != nullptr; }
    EnemyOnFireEffect* getEnemyOnFireEffectInstant() const { return fireEffect_; }
    void setEnemyOnFireEffectInstant(EnemyOnFireEffect* effect);

    void addWindEffect();
    void removeWindEffect();
    bool hasWindEffect() const { return windEffect_ != nullptr; }
    RSAnimatedSprite* getWindEffect() const { return windEffect_; }
    void setWindEffect(RSAnimatedSprite* effect) { windEffect_ = effect; }
    RSAnimatedSprite* getSecondWindEffect() const { return secondWindEffect_; }
    void setSecondWindEffect(RSAnimatedSprite* effect) { secondWindEffect_ = effect; }

    /// `name` is a sheet of "Images/Game/Misc", without suffix or extension.
    void addShieldWithFilename(const std::string& name);
    void removeShield();
    bool hasShield() const { return shield_ != nullptr; }
    RSAnimatedSprite* getShield() const { return shield_; }
    void setShield(RSAnimatedSprite* shield) { shield_ = shield; }

    /// Stops the unit from holding others back in a queue.
    void removeCollisionTriggers();
    void fogStarted();
    void fogEnded();
    void createSplashAtPosition(Point position);

    // Facing

    SpriteOrientation getOrientation() const { return orientation_; }
    virtual void updateOrientation(SpriteOrientation facing);
    /// With `force`, also when the unit faces that way already.
    void updateOrientation(SpriteOrientation facing, bool force);
    void updateOrientationWithMoveOffset(Point move);
    /// `degrees` is a heading plus 180: 0 is left, 90 down, 180 right and 270 up.
    virtual void updateOrientationForAngle(int degrees);
    bool updatesOrientationForAngle(int /*degrees*/) const override { return true; }
    float getMoveAngle() const { return moveAngle_; }
    virtual std::string orientationAnimationSubstring() const;
    /// The name of the running action's animations, with "%s" for the facing.
    virtual std::string actionFormatString() const { return "idle_%s"; }
    /// `pattern` with the facing in place of its "%s".
    std::string animationNameForFacing(const std::string& pattern) const;
    /// Plays the facing's animation from its first frame.
    virtual void forceUpdateOrientationAnimation();
    bool getAlwaysUpdateOrientation() const { return alwaysUpdateOrientation_; }
    void setAlwaysUpdateOrientation(bool always) { alwaysUpdateOrientation_ = always; }

    // Places on and around the unit

    /// Where shots aim, in fractions of the bounding box.
    virtual Point targetPoint() const;
    Point targetPosition() const { return targetPositionWithOriginalPosition(getPosition()); }
    Point targetPositionWithOriginalPosition(Point position) const;
    Point labelOverlayPosition() const;
    /// In the unit's own space.
    Point fireEffectPosition() const;
    Point piratePediaOffset() const;
    /// The width of unit, at a device scale of 1, that a tentacle fits at its natural size.
    virtual float tentacleScale() const { return 120; }
    virtual Point tentaclePosOffset() const;
    int getZOrderLayer() const { return zOrderLayer_; }
    void setZOrderLayer(int layer) { zOrderLayer_ = layer; }

    // Following a path

    PathFinder* getPath() const { return path_; }
    virtual void setPath(PathFinder* path);
    /// The smoothed point nearest to where the unit is about to be.
    int getPathIndex() const { return pathIndex_; }
    void setPathIndex(int index) { pathIndex_ = index; }
    void ensurePathIndexIsSet();
    int getTargetPointIndex() const { return targetPointIndex_; }
    /// +1 along the path, -1 against it.
    int getPathDirection() const { return pathDirection_; }
    void setPathDirection(int direction) { pathDirection_ = direction; }
    int indexIncrementWithPointIndex(int index) const;

    bool getFollowingPath() const { return followingPath_; }
    /// Sets the status too. The dead stay where they are.
    void setFollowingPath(bool following);
    virtual void resumeFollowingPath() { setFollowingPath(true); }
    void stopFollowingPath() { setFollowingPath(false); }
    void followPathStepWithDelta(float dt);

    /// Design units per second, before the modifier.
    float speed() const override;
    float maxSpeed() const { return speed() * speedModifier_; }
    virtual float maxSteering() const;
    virtual float mass() const { return 1; }
    Point getVelocity() const { return velocity_; }
    void setVelocity(Point velocity) { velocity_ = velocity; }
    void setVelocityToMaxSpeed();
    void setVelocityToNULL() { velocity_ = {}; }
    /// How far ahead on the path the unit aims.
    float getNextPointDistance() const { return nextPointDistance_; }
    void setNextPointDistance(float distance) { nextPointDistance_ = distance; }
    Point newSteeringWithTargetPoint(Point target, Point velocity) const;
    Point newVelocityWithDelta(float dt, Point velocity, Point target);

    // Keeping to deep water

    Point futurePositionWithDelta(float dt, Point velocity);
    virtual Point outOfWaterCorrectedOffset(Point offset);
    bool willExitWaterWithOffset(Point offset) const;
    /// The step turned along the shore that it would cross; no step at all when it cannot be made to fit.
    Point moveAlongWall(Point offset, int depth = 0);
    void startFollowWall() { followingWall_ = true; }
    void stopFollowingWall();
    bool isFollowingWall() const { return followingWall_; }
    /// Set while a position is only predicted, so that sliding keeps its state.
    bool getIgnoreFollowingState() const { return ignoreFollowingState_; }
    void setIgnoreFollowingState(bool ignore) { ignoreFollowingState_ = ignore; }

    // Predictions, for leading a shot

    virtual bool ignoresModifiersForFuturePositions() const { return true; }
    /// `index` receives the smoothed point nearest to the result.
    Point futureInPathStateWithTime(float seconds, int& index) const;
    Point futurePathPositionWithTime(float seconds) const;
    int futurePathIndexWithTime(float seconds) const;
    Point futurePathTargetPositionWithTime(float seconds) const;

    // The ends of a path

    virtual void checkForPathEnd();
    virtual void pathEndedAtStartingPoint();
    virtual void pathEndedAtEndingPoint();
    virtual void linearPathEndedAtEndingPoint();
    void teleportEnemyUnit();
    virtual void beginTeleport();
    virtual void endTeleport();

    /// The length of path left. Close to the mothership it also raises the alarm, and loses a "no_return" challenge.
    float pathDistanceToMothership();
    /// What `pathDistanceToMothership` last answered.
    float getPathDistanceToMothership() const { return pathDistanceToMothership_; }
    void setPathDistanceToMothership(float distance) { pathDistanceToMothership_ = distance; }
    /// Whether it is time to start watching for contact.
    virtual bool canAttackMotherShip();
    float mothershipApproachAngle() const;
    virtual bool collidesWithMothership() const;
    void checkForCollisionWithMothership();
    virtual void attackMothership();
    /// The scene calls it after the unit has cost its lives.
    virtual void motherShipAttackAction() {}

    /// A debugging aid, to be called from `draw`.
    void drawKinematicVectors(Renderer& renderer) const;

    void update(float dt) override;
    void setPosition(Point position) override;
    void moveBy(Point delta) override;
    void setScaleX(float scale) override;
    void setFlipX(bool flip) override;
    void onEnter() override;
    void removeFromParentAndCleanup(bool cleanup) override;

protected:
    /// A number of the property list that is a length or a speed, times the device scale.
    float scaledProperty(std::string_view key) const;
    /// Makes the unit dead at once, for an `innerDie` that does more before the base's.
    void markDead();
    /// Brings a dead unit back, stopped, so that it can die again. Its hit points are the caller's to restore.
    void revive();
    /// Leaves the list of enemies and the scene, without dying or attacking.
    void leaveBattle();
    /// Mirrors the unit for `Left` and restores it for the rest, keeping its health bar and shield readable.
    void mirrorForFacing();

    SpriteOrientation orientation_ = SpriteOrientation::None;

private:
    /// The numbers of the property list that are asked for in every frame.
    struct BaseValues {
        float maxHP = 0;
        float armour = 0;
        float magicArmour = 0;
        float speed = 0;
        EnemyType type = EnemyType::Water;
    };

    static constexpr float kDefaultLookAhead = 40;

    void resetState();
    void finishDying();
    void placeWindEffects();
    int smoothPointCount() const;
    Point smoothPoint(int index) const;
    /// Moves `targetPointIndex_` ahead of `pathIndex_`, and answers that point.
    Point chooseTargetPoint();
    Point slideDirection(Point edge);
    void reportApproach(float remaining) const;
    void beginMothershipApproach(Point position);
    bool approachesMothershipFromBelow() const;

    static inline bool piratePediaActive_ = false;
    static inline bool reportsKills_ = false;

    std::string className_;
    Value properties_;
    BaseValues base_;
    Value mothershipAttributes_;
    int dollDangerDistance_ = 0;
    float spawnTime_ = 0;

    EnemyStatus status_ = EnemyStatus::Stopped;
    bool removed_ = false;
    bool deathBegun_ = false;
    float hp_ = 0;
    Weak<EnemyDamagerProtocol> lastDamager_;
    float armourModifier_ = 0;
    float magicArmourModifier_ = 0;
    float speedModifier_ = 1;
    float speedModifierSum_ = 1;

    bool hasToes_ = false;
    bool hexed_ = false;
    bool polymorphing_ = false;
    bool hitByKraken_ = false;
    bool hitByTentacle_ = false;
    int tentacleAmount_ = 0;

    Ref<HealthBar> healthBar_;
    Ref<Sprite> hexEffect_;
    Ref<EnemyOnFireEffect> fireEffect_;
    Ref<RSAnimatedSprite> shield_;
    Ref<RSAnimatedSprite> windEffect_;
    Ref<RSAnimatedSprite> secondWindEffect_;

    int zOrderLayer_ = kDefaultZOrderLayer;
    bool alwaysUpdateOrientation_ = false;
    float moveAngle_ = 0;

    Ref<PathFinder> path_;
    bool followingPath_ = false;
    int pathIndex_ = 0;
    int targetPointIndex_ = 0;
    int pathDirection_ = 1;
    float nextPointDistance_ = kDefaultLookAhead;
    Point velocity_;
    Point acceleration_;

    bool ignoreFollowingState_ = false;
    bool followingWall_ = false;
    bool wallSide_ = false;  // true: sliding in the direction of the shore's edge
    int wallFreeSteps_ = 0;

    float pathDistanceToMothership_ = 0;
    bool mothershipCheckScheduled_ = false;
    float mothershipAngle_ = 0;
};

/// A unit that is ready to be placed; null when its list or sheet cannot be loaded.
template <class T>
Ref<T> makeEnemy() {
    Ref<T> unit = make<T>();
    if (!static_cast<Enemy&>(*unit).initEnemy()) return nullptr;
    return unit;
}

}  // namespace ombrelast

#pragma once

#include <optional>

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Model/Battle/EnemyTypeMask.h"
#include "Classes/Model/Enemies/EnemyProtocols.h"

namespace ombrelast {

class Enemy;
class Projectile;
class TowerPower;

using Projectiles = std::vector<Ref<Projectile>>;
using TowerPowers = std::vector<Ref<TowerPower>>;

enum class TowerStatus {
    Idle = 0,
    Busy = 1,  ///< a shot or an exclusive power is under way
};

/// What menus need to know of a tower.
class TowerProtocol {
public:
    virtual ~TowerProtocol() = default;

    /// The horizontal semi-axis of the range ellipse, in points.
    virtual float range() const = 0;
    /// Seconds between the end of one shot and the start of the next.
    virtual float shotInterval() const = 0;
    virtual int level() const = 0;
    virtual int nextLevelCost() const = 0;
    virtual void upgrade() = 0;
    /// The price of a specialisation, level 4 or 5.
    virtual int upgradeCostForLevel(int level) const = 0;
};

/// Whatever shoots for the player: the four buildings, the drone, and the guns of planes and hired units. It takes its
/// numbers from the property list named after its class, aims at the enemy in range that is nearest to the mothership,
/// and takes turns with its special powers.
///
/// A constructor only names the class; the tower is usable after `initTower` or `initTowerPreview`.
class Tower : public RSAnimatedSprite, public TowerProtocol, public EnemyDamagerProtocol {
public:
    /// Levels 4 and 5 are the two specialisations, which both follow level 3.
    static constexpr int kFirstSpecialization = 4;
    static constexpr int kMaxLevel = 5;

    /// An unknown name gives a cannon tower. A preview is for display only: it neither shoots nor pays.
    static Ref<Tower> createTowerWithName(const std::string& className, bool preview = false);
    static Value readRootDictionary(const std::string& className);
    /// The listed price.
    static int cost(const std::string& className);
    /// What the player pays for a tower of any class, after its discount.
    static int buildCost(const std::string& className);

    /// Without a class name no property list is read.
    explicit Tower(std::string className = {}) : className_(std::move(className)) {}
    bool initTower();
    bool initTowerPreview();

    // Attributes

    const std::string& getClassName() const { return className_; }
    void setClassName(std::string name) { className_ = std::move(name); }
    const Value& getRootDictionary() const { return root_; }
    void setRootDictionary(Value root) { root_ = std::move(root); }
    const Value& getAttributesByLevelArray() const { return attributesByLevel_; }
    void setAttributesByLevelArray(Value levels) { attributesByLevel_ = std::move(levels); }
    /// The tower's own copy, which a power may change.
    const Value& attributes() const { return attributes_; }
    const Value& getAttributesForCurrentLevelDictionary() const { return attributes_; }
    void setAttributesForCurrentLevelDictionary(Value attributes) { attributes_ = std::move(attributes); }

    int level() const override { return level_; }
    void setLevel(int level) { level_ = level; }
    float range() const override;
    /// Counts from 0, so the current level gives the range of the next.
    virtual float rangeForLevel(int index) const;
    float shotInterval() const override;
    std::string specializationIconFilenameForLevel(int level) const;
    Point piratePediaOffset() const;
    /// Empty for none.
    virtual std::string towerBuiltSound() const { return {}; }
    virtual std::string fireSound() const { return {}; }

    // Prices and upgrades

    int nextLevelCost() const override;
    int upgradeCostForLevel(int level) const override;
    virtual int sellPrice() const;
    float getSpentCredits() const { return spentCredits_; }
    void setSpentCredits(float credits) { spentCredits_ = credits; }

    void upgrade() override { upgradeToLevel(level_ + 1); }
    /// A puff of smoke, and under it the upgrade.
    virtual void upgradeToLevel(int level);
    /// The upgrade itself, paid from the mothership's coins. A level that the class does not have is ignored.
    virtual void innerUpgradeToLevel(int level, bool withSound = true);

    // Special powers

    const TowerPowers& getPowers() const { return powers_; }
    void setPowers(TowerPowers powers) { powers_ = std::move(powers); }
    /// The caller takes the coins.
    void buyPower(TowerPower& power);
    void upgradePower(TowerPower& power);
    /// Lets a waiting exclusive power fire now, unless the tower is busy. With `stamp` that counts as a shot of both.
    void powerShouldFire(TowerPower& power, bool stamp);
    /// Takes the tower back from an exclusive power, and resumes the attack.
    void powerDidFire(TowerPower& power);

    // Aiming and firing

    TowerStatus getStatus() const { return status_; }
    void setStatus(TowerStatus status) { status_ = status; }
    /// In game seconds; 0 before the first shot.
    float getLastShotTime() const { return lastShotTime_; }
    void setLastShotTime(float time) { lastShotTime_ = time; }
    Enemy* getChosenEnemy() const { return chosenEnemy_; }
    void setChosenEnemy(Enemy* enemy);
    Point getLastChosenEnemyPosition() const { return lastChosenEnemyPosition_; }
    void setLastChosenEnemyPosition(Point position) { lastChosenEnemyPosition_ = position; }
    EnemyTypeMask getTargetableEnemyTypes() const { return targetableEnemyTypes_; }
    bool canAttackEnemy(const Enemy& enemy) const;

    void chooseEnemyForAttack(Enemy* enemy);
    void lostSightOfEnemy();
    /// Shoots at the chosen enemy as soon as the cool-down allows.
    void attackEnemy();
    void tryShootWeapon();
    float remainingCooldown() const;
    virtual void fireWithTargetEnemy(Enemy* enemy);
    /// The shot's animation is over.
    virtual void didFire();
    /// Launches one shot for each entry of the level's "Projectiles".
    virtual Projectiles buildProjectilesTargetingEnemy(Enemy* enemy);
    /// `spawnPoint` is in fractions of the sprite, like an anchor; the result is on the map.
    virtual Point projectilePositionWithSpawnPoint(Point spawnPoint) const;

    /// Goes before the names "idle" and "shoot".
    const std::string& getAnimationPrefix() const { return animationPrefix_; }
    void setAnimationPrefix(std::string prefix) { animationPrefix_ = std::move(prefix); }
    virtual void animateIdle();
    virtual float shootAnimationDuration() const;

    // Being stunned

    /// Until the player has tapped that often, or `duration` seconds are over. A hand waves `handLoops` times.
    void stunWithTapCount(int taps, int handLoops, float duration);
    /// Counts a tap against the stun. True when the tower is not stunned.
    bool tapped();
    void recoverFromStun();
    void resetStunCount() { stunCount_ = 0; }
    /// 0 unless stunned; then one more than the taps that are still needed.
    int getStunCount() const { return stunCount_; }
    void setStunCount(int count) { stunCount_ = count; }
    /// The flames of the running stun, which go out at the recovery.
    const std::vector<Ref<RSAnimatedSprite>>& getStunAnimations() const { return stunAnimations_; }
    void setStunAnimations(std::vector<Ref<RSAnimatedSprite>> flames) { stunAnimations_ = std::move(flames); }
    /// On the map, not on the tower; it leaves by itself.
    RSAnimatedSprite* getStunHandAnimation() const { return stunHand_; }
    void setStunHandAnimation(Ref<RSAnimatedSprite> hand) { stunHand_ = std::move(hand); }

    // Morale

    bool getMoraleBoostActivated() const { return moraleBoostActivated_; }
    /// A boost wears off by itself.
    virtual void setMoraleBoostActivated(bool activated);
    /// Where the crown sits, in the tower's own space.
    virtual Point moraleBoostOffset() const;
    bool moraleBoostActivated() const override { return moraleBoostActivated_; }
    bool applyHexWhenAttacking() const override { return true; }

    // Placement

    bool getRoundPosition() const { return roundPosition_; }
    void setRoundPosition(bool round);
    void setPosition(Point position) override;
    /// Kept until the tower moves or is upgraded.
    Rect boundingBox() const override;

    void update(float dt) override;
    void removeFromParentAndCleanup(bool cleanup) override;
    void cleanup() override;

protected:
    virtual void setupTower();
    virtual void setupAnimationsForCurrentLevel();
    virtual std::string currentLevelSpriteFramePlist() const;
    void updateAnchorPoint();

    /// What the tech tree makes of the listed ranges and prices.
    virtual float rangeFactor() const { return 1; }
    virtual int discounted(int price) const { return price; }

    /// For an entry of "Projectiles" that names no "Class".
    virtual std::string projectileClass() const { return {}; }
    /// Follows the launch of each shot, with its entry of "Projectiles".
    virtual void builtProjectile(Projectile& /*projectile*/, const Value& /*entry*/) {}
    /// Null when the class is unknown or its picture is missing.
    Ref<Projectile> launchProjectile(Enemy* enemy, const std::string& name, const Value& entry);
    /// Fires the waiting powers that go off together with a shot.
    void firePowersWithShot();
    void playFireSoundAfter(float seconds);

    const std::string& spriteGeneralBasename() const { return root_["SpriteGeneralBasename"].asString(); }

private:
    bool initSprite();
    void readLevels();
    /// Adds the level's enemy types to those of earlier levels.
    void readTargetableEnemies();
    void buildPowers();
    void payForLevel(int level);
    void chargeAndStartPower(TowerPower& power);

    void scheduleShot(float seconds);
    /// False when no exclusive power is waiting.
    bool fireWaitingPower();

    void addStunFlames();
    void addStunHand(int loops);
    void addMoraleCrown();
    void addMoraleGlow();
    void placeMoraleGlow();

    std::string className_;
    Value root_;
    Value attributesByLevel_;
    Value attributes_ = Value::dictionary();
    int level_ = 0;
    bool preview_ = false;
    float spentCredits_ = 0;
    TowerPowers powers_;

    EnemyTypeMask targetableEnemyTypes_ = EnemyTypeMask::none();
    TowerStatus status_ = TowerStatus::Idle;
    float lastShotTime_ = 0;
    Ref<Enemy> chosenEnemy_;
    Point lastChosenEnemyPosition_;
    std::string animationPrefix_;

    int stunCount_ = 0;
    bool stunEndedByTaps_ = false;
    std::vector<Ref<RSAnimatedSprite>> stunAnimations_;
    Ref<RSAnimatedSprite> stunHand_;

    bool moraleBoostActivated_ = false;
    Ref<RSAnimatedSprite> moraleGlow_;

    bool roundPosition_ = false;
    mutable std::optional<Rect> cachedBoundingBox_;
};

}  // namespace ombrelast

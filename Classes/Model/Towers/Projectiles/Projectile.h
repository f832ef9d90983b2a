#pragma once

#include <optional>

#include "Classes/Extensions/Sprites/EmittingAnimatedSprite.h"
#include "Classes/Model/Enemies/EnemyProtocols.h"

namespace ombrelast {

class Enemy;
class Tower;

/// The name of a shot's entry in the shooter's "Projectiles", or none.
using ProjectileKey = std::optional<std::string>;

/// Both are uniform over the area.
Point randomPointWithinCircle(Point centre, float radius);
Point randomPointWithinAnnulus(Point centre, float outerRadius, float innerRadius);

/// A shot. It is aimed once, at an enemy or a point, and puts itself on the map unseen; after its delay it appears and
/// flies as its kind does, deals its damage and removes itself. It lands even when its shooter is gone by then.
///
///     Ref<Projectile> shot = Projectile::newProjectile(entry["Class"].asString());
///     shot->setTowerName(getClassName());
///     shot->initWithTargetEnemy(enemy, start, delay, attributes, "MainProjectile", this);
class Projectile : public EmittingAnimatedSprite {
public:
    /// Constructs one by its exact class name; null for any other name.
    static Ref<Projectile> newProjectile(std::string_view className);
    /// Takes every shot off the map, without its effect.
    static void removeAllProjectiles();
    static const std::vector<Ref<Projectile>>& liveProjectiles();

    // Call one of these four. `attributes` are the shooter's, and the damager may be null. False, and nothing flies,
    // when the picture is missing.
    virtual bool initWithTargetEnemy(Enemy* enemy, Point launchPoint, float delay, const Value& attributes,
                                     const ProjectileKey& key, EnemyDamagerProtocol* damager);
    virtual bool initWithTargetPosition(Point target, Point launchPoint, float delay, const Value& attributes,
                                        const ProjectileKey& key, EnemyDamagerProtocol* damager);
    virtual bool initWithBasename(const std::string& basename, Enemy* enemy, Point launchPoint, float delay,
                                  const Value& attributes, EnemyDamagerProtocol* damager);
    virtual bool initWithBasename(const std::string& basename, Point target, Point launchPoint, float delay,
                                  const Value& attributes, EnemyDamagerProtocol* damager);
    using EmittingAnimatedSprite::initWithBasename;

    // The shooter

    /// The shooter's class name, which decides the upgrades that apply.
    const std::string& getTowerName() const { return towerName_; }
    void setTowerName(std::string name) { towerName_ = std::move(name); }
    Tower* getOwnerTower() const { return ownerTower_; }
    void setOwnerTower(Tower* tower);
    EnemyDamagerProtocol* getDamager() const { return damager_; }
    const Value& getAttributesDictionary() const { return attributes_; }
    void setAttributesDictionary(Value attributes) { attributes_ = std::move(attributes); }

    // Aim

    Point getTargetPosition() const { return targetPosition_; }
    void setTargetPosition(Point target) { targetPosition_ = target; }
    Enemy* getTargetEnemy() const { return targetEnemy_; }
    void setTargetEnemy(Enemy* enemy);
    /// Aims at where the enemy will be when the shot lands.
    virtual void calculateTargetPositionWithEnemy(Enemy* enemy);
    /// Moves the target point by up to about half the radius, onto water if it can.
    void randomizeTargetPositionInRange(float radius);
    /// In percent.
    virtual float accuracy() const { return attributes_["Accuracy"].asFloat(); }
    float missRadius() const;
    /// Rolled at initialisation; the shooter may overrule it.
    virtual bool willHitEnemy() const { return willHit_; }
    void setWillHit(bool hit) { willHit_ = hit; }

    // Flight

    virtual float velocity() const { return attributes_["ProjectileVelocity"].asFloat(); }
    /// The seconds in the air.
    virtual float animationDuration() const;
    float getDelay() const { return delay_; }
    int getzOrderLayer() const { return zOrderLayer_; }
    void setzOrderLayer(int layer);

    // Damage. Initialisation resets it, so set it afterwards.

    /// What a hit deals before armour, with every bonus.
    virtual float Damage();
    /// Before any bonus; 0 until it is set, or drawn from the attributes by the first hit.
    float getDamage() const { return damage_; }
    void setDamage(float damage) { damage_ = damage; }
    float getDamageMultiplier() const { return damageMultiplier_; }
    void setDamageMultiplier(float multiplier) { damageMultiplier_ = multiplier; }
    /// An array of what `Enemy::applyEffectWithDictionary` takes, or null.
    const Value& getEffects() const { return effects_; }
    void setEffects(Value effects) { effects_ = std::move(effects); }
    virtual void damageEnemy();

    void setPosition(Point position) override;
    void cleanup() override;

protected:
    /// Waits for the delay, then shoots.
    void resolveShoot();
    virtual void performShoot();
    /// The flight and its end; null for none.
    virtual Ref<Action> hitAction() { return nullptr; }
    virtual void onShotPerformed() {}

    void placeEmitters();
    void scatterIfMissing();
    bool hasValidTarget() const;
    /// From now until it lands; finite even without a velocity.
    float secondsToImpact() const;
    /// One arc to `target`. The height is for a device scale of 1.
    static Ref<Action> arcTo(float seconds, Point target, float height);
    /// A turn and a half towards the target, slowing down.
    Ref<Action> spin() const;
    /// Whether it is over some enemy's picture.
    bool touchesEnemy() const;
    static void leaveBlast(Node& blast, Point position);
    /// A blast at the target point, in whole hit points that fall to none at "BlastRadius".
    void damageEnemiesByDistance();

    float delay_ = 0;
    bool targetIsPosition_ = false;

private:
    bool initShot(const std::string& basename, Point position, float delay, const Value& attributes,
                  EnemyDamagerProtocol* damager);
    bool initPicture(const std::string& basename, const std::string& frames);

    std::string towerName_;
    Weak<EnemyDamagerProtocol> damager_;
    Weak<Tower> ownerTower_;
    Value attributes_;
    Value effects_;
    Ref<Enemy> targetEnemy_;
    Point targetPosition_;
    bool willHit_ = false;
    int zOrderLayer_ = 0;
    float damage_ = 0;
    float damageMultiplier_ = 1;
};

}  // namespace ombrelast

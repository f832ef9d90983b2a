#pragma once

#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {

class ChumBaitPower;
class PathFinder;

enum class ShooterOrientation { NW = 0, NE = 1, SW = 2, SE = 3, N = 4, S = 5 };

/// A gunner on a platform, who turns to face the target. Grape-shot and the minigun hit at once; the harpoon gun fires
/// two harpoons in turn. The gunner also throws the grenades and the shark bait of the tower's powers.
class GrapeTower : public Tower {
public:
    static constexpr const char* kClassName = "GrapeTower";
    static constexpr int kMinigunLevel = 4;
    static constexpr int kHarpoonLevel = 5;

    /// The way that a gunner of that level faces to shoot along `direction`.
    static ShooterOrientation orientationTowards(Point direction, int level);
    /// The place that lies `offset` points before the path's smoothed point `index`; a negative offset is after it.
    static Point positionOfPath(const PathFinder& path, int index, float offset);

    GrapeTower() : Tower(kClassName) {}

    float shotInterval() const override;
    int sellPrice() const override;
    std::string towerBuiltSound() const override;
    std::string fireSound() const override;
    void innerUpgradeToLevel(int level, bool withSound = true) override;

    void fireWithTargetEnemy(Enemy* enemy) override { fireWithTargetEnemy(enemy, false); }
    /// Only shows the shot: its damage is the sniper power's to deal.
    void sniperFireWithTargetEnemy(Enemy* enemy) { fireWithTargetEnemy(enemy, true); }
    /// Empty below the harpoon level, where nothing flies.
    Projectiles buildProjectilesTargetingEnemy(Enemy* enemy) override;
    /// Always the muzzle.
    Point projectilePositionWithSpawnPoint(Point spawnPoint) const override;
    void animateIdle() override;
    float shootAnimationDuration() const override;
    Point moraleBoostOffset() const override;

    ShooterOrientation getOrientation() const { return orientation_; }
    RSAnimatedSprite* getShooterSprite() const { return shooterSprite_; }
    RSAnimatedSprite* getGunSmokeSprite() const { return gunSmokeSprite_; }
    void setGunSmokeSprite(Ref<RSAnimatedSprite> smoke) { gunSmokeSprite_ = std::move(smoke); }
    /// Taken from the first level that the tower had, and kept.
    const std::string& getGunSmokePlist() const { return gunSmokePlist_; }
    void setGunSmokePlist(std::string plist) { gunSmokePlist_ = std::move(plist); }
    /// The gunner's rest after the last shot, for his facing.
    const std::string& getIdleAnimationName() const { return idleAnimationName_; }
    void setIdleAnimationName(std::string name) { idleAnimationName_ = std::move(name); }
    /// Empty before the first shot of the level.
    const std::string& getLastShootingAnimation() const { return lastShootingAnimation_; }
    void setLastShootingAnimation(std::string name) { lastShootingAnimation_ = std::move(name); }
    /// The poison that harpoons carry; null for none.
    const Value& getPoisonEffect() const { return poisonEffect_; }
    void setPoisonEffect(Value attributes) { poisonEffect_ = std::move(attributes); }

protected:
    void setupAnimationsForCurrentLevel() override;
    float rangeFactor() const override;
    std::string projectileClass() const override;
    void builtProjectile(Projectile& projectile, const Value& entry) override;

private:
    /// The path of one of the level's pictures or sheets: "tower.png", "shooter.plist".
    std::string levelFile(const char* part) const;
    void setupBody();
    void setupWater();
    void setupShooter();

    void fireWithTargetEnemy(Enemy* enemy, bool sniper);
    /// Turns the gunner, and answers the animation of the shot.
    std::string takeAim(Point target, bool sniper);
    void buildSniperProjectilesTargetingEnemy(Enemy* enemy);
    void didFireBeingSniper();
    float returnToDefaultIdleDelay() const;
    void returnToDefaultIdlePositionIfNeeded();

    /// From the tower's centre to the muzzle.
    Point projectileStartPointOffsetForOrientation(ShooterOrientation facing) const;
    Point projectileStartPointOffset() const { return projectileStartPointOffsetForOrientation(orientation_); }
    void prepareGunSmokeSprite();
    void animateGunSmoke();
    float smokeEffectAngle() const;

    const Value& mainProjectile() const { return attributes()["Projectiles"]["MainProjectile"]; }
    /// The power of that class, if it is ready to be thrown.
    TowerPower* readyPower(std::string_view className) const;
    void takePoisonFromPower();
    float distanceBetweenProjectiles() const;
    void buildGrenadesForPower(TowerPower& power, Enemy& target);
    void createGrenadeAtIndex(int sequenceNumber, Point landing, const Value& powerAttributes);
    void buildChumBaitForPower(ChumBaitPower& power, const Enemy& target);

    Ref<RSAnimatedSprite> waterSprite_;
    Ref<RSAnimatedSprite> shooterSprite_;
    Ref<RSAnimatedSprite> gunSmokeSprite_;
    std::string gunSmokePlist_;
    ShooterOrientation orientation_ = ShooterOrientation::SE;
    bool secondHarpoonNext_ = false;
    std::string idleAnimationName_;
    std::string lastShootingAnimation_;
    Value poisonEffect_;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Model/Towers/Tower.h"
#include "Classes/Model/Triggers/TriggerProtocols.h"

namespace ombrelast {

/// The turtle that the mothership throws into the fight. It lands, unpacks a small cannon, ranks up by its kills, and
/// sinks when its time is over.
class DroneTower : public Tower, public RangedTriggerDelegateProtocol {
public:
    static constexpr const char* kClassName = "DroneTower";

    /// While any drone counts kills, `Enemy::setIsKillEnemyProtocol` must stay on.
    static bool isAnyEnabled() { return enabledCount_ > 0; }

    DroneTower() : Tower(kClassName) {}
    ~DroneTower() override;

    /// `layer` is its drawing layer until it has cleared the mothership.
    bool initWithInitialZOrderLayer(int layer, Point start);
    void doFlightAnimationWithTarget(Point target, Point origin);

    bool isEnabled() const { return enabled_; }
    void enableTower();
    void disableTower();
    /// The seconds that it has left at its rank.
    float getTimeToLive() const;
    int getKills() const { return kills_; }
    float minFlightTime() const { return getRootDictionary()["FlightTime_MinTime"].asFloat(); }
    /// A range text.
    const std::string& shockwaveDamage() const { return getRootDictionary()["ShockwaveDamage"].asString(); }
    float shockwaveForce() const { return getRootDictionary()["ShockwaveForce"].asFloat(); }

    /// A change of rank, at once.
    void upgradeToLevel(int level) override;
    std::string fireSound() const override { return "cannon_fired.mp3"; }
    void fireWithTargetEnemy(Enemy* enemy) override;
    Projectiles buildProjectilesTargetingEnemy(Enemy* enemy) override;

    bool respondsToSelectorKilledEnemy() const override { return true; }
    void killedEnemy(EnemyProtocol& enemy) override;

    // The shockwave of its landing.
    float triggerRange(Trigger& trigger) override;
    Point triggerPosition(Trigger&) override { return getPosition(); }
    EnemyTypeMask affectedEnemyTypesForTrigger(Trigger&) override { return EnemyTypeMask::surfaceOnly(); }

    void setPosition(Point position) override;
    void cleanup() override;

protected:
    void setupTower() override;
    void setupAnimationsForCurrentLevel() override;
    std::string currentLevelSpriteFramePlist() const override;
    float rangeFactor() const override;
    void builtProjectile(Projectile& projectile, const Value& entry) override;

private:
    void setEnabled(bool enabled);
    void updateZOrderWithYPosition(float y);
    void land();
    void fireSecondShot(Enemy* enemy);
    bool isBarrageFiring() const;
    void createRankUpEffect(const std::string& animation);
    void createDieAction();
    void sink();

    static inline int enabledCount_ = 0;

    bool enabled_ = false;
    int launchZLayer_ = 0;
    bool overMothership_ = false;
    Ref<TowerPower> barragePower_;
    int kills_ = 0;
    float spawnTime_ = 0;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Model/Battle/EnemyRoster.h"
#include "Classes/Model/Triggers/TriggerProtocols.h"

namespace ombrelast {

class EnemyInRangeTrigger;
class Tower;

enum class PowerFiringType {
    Exclusive = 0,  ///< fires alone, with the tower busy
    WithShot = 1,   ///< fires together with each shot of the tower
};

enum class PowerStatus { Idle = 0, Firing = 1 };

/// A special ability of a specialised tower, which the player buys and upgrades twice. It is a child of its tower, and
/// takes its numbers from the property list named after its class. It does nothing until the waves activate it.
///
/// A constructor only names the class; the power is usable after `initWithParent`.
class TowerPower : public Node, public EnemyInRangeTriggerDelegateProtocol {
public:
    explicit TowerPower(std::string className = "TowerPower", std::string boughtSound = {})
        : className_(std::move(className)), boughtSound_(std::move(boughtSound)) {}

    virtual bool initWithParent(Tower& tower);
    virtual void buy();
    virtual void upgrade() { ++level_; }
    virtual void activate();
    /// The tower's answer to a waiting power.
    virtual void fire() { status_ = PowerStatus::Firing; }
    /// The action is over, and the wait for the next begins.
    virtual void didFire();

    const std::string& getClassName() const { return className_; }
    void setClassName(std::string name) { className_ = std::move(name); }
    const Value& rootDictionary() const { return root_; }
    const Value& attributesForCurrentLevel() const;
    std::string iconFilename() const { return root_["menuItemName"].asString() + ".png"; }
    /// Empty for none.
    const std::string& powerBoughtSound() const { return boughtSound_; }
    Tower* getParentTower() const { return parentTower_; }
    void setParentTower(Tower* tower);

    /// The price of the power, and of each of its upgrades.
    int getCost() const { return cost_; }
    void setCost(int cost) { cost_ = cost; }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    /// 0 until it is bought.
    int displayLevel() const { return bought_ ? level_ : 0; }
    bool getBought() const { return bought_; }
    bool getActive() const { return active_; }

    PowerStatus status() const { return status_; }
    PowerFiringType getFiringType() const { return firingType_; }
    void setFiringType(PowerFiringType type) { firingType_ = type; }
    /// Of a power that the tower's gunner throws: whether it has recharged.
    bool getActionReady() const { return actionReady_; }
    /// The tower fires a waiting power as soon as it can.
    bool getWaitingToFire() const { return waitingToFire_; }
    void setWaitingToFire(bool waiting) { waitingToFire_ = waiting; }
    /// In game seconds.
    float getLastShotTime() const { return lastShotTime_; }
    void setLastShotTime(float time) { lastShotTime_ = time; }

    /// Null for a power that does not watch the tower's range.
    EnemyInRangeTrigger* getEnemyInRangeTrigger() const { return trigger_; }
    void setEnemyInRangeTrigger(EnemyInRangeTrigger* trigger);
    /// What the trigger senses, nearest to the mothership first.
    Enemies sortedEnemiesInRange() const;

    void enemyInRange(Enemy&) override {}
    float triggerRange(Trigger& trigger) override;
    Point triggerPosition(Trigger& trigger) override;
    bool updatesTriggersEarly() const override { return true; }

    void onEnter() override;
    void cleanup() override;

protected:
    /// For as long as the power is on stage.
    Tower& tower() const { return *parentTower_; }
    void setStatus(PowerStatus status) { status_ = status; }
    /// Creates the trigger.
    void watchTowerRange();
    /// Not ready for that many seconds.
    void recharge(float seconds);
    /// A length at the root of the property list, times the device scale.
    float scaledSetting(std::string_view key) const;
    /// Both end with the power, when its tower is sold.
    void runAfter(float seconds, std::function<void()> step);
    void playSoundAfter(float seconds, std::string sound);
    /// Plays one of the tower's animations once.
    void animateTower(const std::string& animation, std::function<void()> done);

private:
    std::string className_;
    std::string boughtSound_;
    Value root_;
    Weak<Tower> parentTower_;
    Ref<EnemyInRangeTrigger> trigger_;

    int cost_ = 0;
    int level_ = 0;
    bool bought_ = false;
    bool active_ = false;

    PowerStatus status_ = PowerStatus::Idle;
    PowerFiringType firingType_ = PowerFiringType::Exclusive;
    bool actionReady_ = false;
    bool waitingToFire_ = false;
    float lastShotTime_ = 0;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Triggers/Trigger.h"

namespace ombrelast {

class Tower;

/// A hired unit. It walks its shop's loop for the rest of the level, carrying a weapon that shoots by the rules of
/// towers, and speeds up or slows down to keep the units of that loop evenly spread.
class NPCUnit : public Enemy, public RangedTriggerDelegateProtocol {
public:
    /// The smoothed point at which the way from the shop joins the loop.
    static constexpr int kLoopStart = 2;

    /// The price of hiring one.
    static int cost(const std::string& className);
    /// Whether that price is in toes.
    static bool isCostHard(const std::string& className);

    bool initEnemy() override;

    /// Null for a unit that places several weapons itself.
    Tower* getTower() const { return tower_; }
    /// The weapon that stands for the unit: what the information panel shows, and whose range boosts morale.
    virtual Tower* getDetailsTower() const { return tower_; }
    /// Since the start of the loop.
    float getDistanceAlongPath() const { return distanceAlongPath_; }
    void setDistanceAlongPath(float distance) { distanceAlongPath_ = distance; }
    float getSpacingSpeedOffset() const { return spacingSpeedOffset_; }
    /// One of the unit's two calls when it is hired, picked at random; empty for a unit that has none.
    std::string npcSound() const;

    void setPath(PathFinder* path) override;
    float speed() const override;
    bool canAttackMotherShip() override { return false; }
    bool playDeathAnimation() override { return true; }
    /// It walks on land.
    Point outOfWaterCorrectedOffset(Point offset) override { return offset; }

    void update(float dt) override;
    void setPosition(Point position) override;
    void moveBy(Point delta) override;
    void setZOrder(int z) override;
    void removeFromParentAndCleanup(bool cleanup) override;
    void cleanup() override;

    Node* getChildsProtocol() override { return this; }
    /// The weapon's place; the origin for a unit without one.
    Point triggerPosition(Trigger& trigger) override;
    /// The weapon's reach; 0 for a unit without one.
    float triggerRange(Trigger& trigger) override;
    EnemyTypeMask affectedEnemyTypesForTrigger(Trigger& /*trigger*/) override { return EnemyTypeMask::none(); }

protected:
    /// `shout` names its two calls, with a "%d" for the number.
    NPCUnit(std::string className, const char* shout);
    ~NPCUnit() override;

    /// Puts a part of the unit beside it on the battle's layer, where it follows the unit's place and draw order and
    /// leaves with it.
    void addCompanion(Node& part);
    /// A companion that is carried at the list's "TowerOffset", if it says so.
    void setTower(Tower& tower);

private:
    void placeCompanions();
    void setUpUpdates();
    void adjustSpacingSpeedOffset();
    void adjustSpeedBy(float error);

    const char* shout_;
    Ref<Tower> tower_;
    std::vector<Ref<Node>> companions_;
    Point towerOffset_;
    Ref<Trigger> moraleBoostTrigger_;
    float loopLength_ = 0;
    float distanceAlongPath_ = 0;
    float spacingSpeedOffset_ = 0;
};

}  // namespace ombrelast

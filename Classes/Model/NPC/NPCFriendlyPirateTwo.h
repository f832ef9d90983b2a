#pragma once

#include "Classes/Model/NPC/NPCWeapon.h"

namespace ombrelast {

class NPCFriendlyPirateTwo;

/// One of a gun wagon's cannons: 1 and 2 are on its flanks, and 3, in the middle, aims for all of them.
class NPCFriendlyPirateTwoCannon : public NPCWeapon {
public:
    static constexpr int kLeader = 3;

    explicit NPCFriendlyPirateTwoCannon(int number) : NPCWeapon("NPCFriendlyPirateTwoCannon"), number_(number) {}

    /// Facing left, the flanks swap their numbers, because the picture is mirrored.
    int cannonNumber() const;
    /// Negative for a cannon that is drawn behind the wagon.
    int getZOrderAdjustment() const;
    void updateOrientation(SpriteOrientation facing);

    void update(float dt) override;
    void fireWithTargetEnemy(Enemy* enemy) override;
    /// The ball comes later, so the list is empty.
    Projectiles buildProjectilesTargetingEnemy(Enemy* enemy) override;
    /// `spawnPoint` is measured from the unit's position.
    Point projectilePositionWithSpawnPoint(Point spawnPoint) const override;
    void animateIdle() override;
    void setZOrder(int z) override { NPCWeapon::setZOrder(z + getZOrderAdjustment()); }

private:
    std::string orientationString() const;
    std::string orientationAnimationSubstring() const override;
    std::string currentLevelSpriteFramePlist() const override { return spriteGeneralBasename() + ".plist"; }
    NPCFriendlyPirateTwo* crew() const;
    void animateShot();
    void spawnBall(Enemy* enemy, const std::string& key);

    int number_;
};

/// A crew with a wagon of three cannons, which fire together at one target.
class NPCFriendlyPirateTwo : public NPCUnit {
public:
    NPCFriendlyPirateTwo() : NPCUnit("NPCFriendlyPirateTwo", "npc_2_pirate_%d.mp3") {}

    bool initEnemy() override;
    /// Waits until no cannon is firing.
    void updateOrientation(SpriteOrientation facing) override;
    Tower* getDetailsTower() const override { return towers_.empty() ? nullptr : towers_.front().get(); }
    Point triggerPosition(Trigger& trigger) override {
        return getDetailsTower() ? getDetailsTower()->getPosition() : NPCUnit::triggerPosition(trigger);
    }
    const std::vector<Ref<NPCFriendlyPirateTwoCannon>>& getTowers() const { return towers_; }

    Enemy* getTargetEnemy() const { return targetEnemy_; }
    void setTargetEnemy(Enemy* enemy) { targetEnemy_ = enemy; }
    /// Has the other cannons join in.
    void attackedEnemy(const NPCFriendlyPirateTwoCannon& first);

private:
    std::vector<Ref<NPCFriendlyPirateTwoCannon>> towers_;
    Ref<Enemy> targetEnemy_;
};

}  // namespace ombrelast

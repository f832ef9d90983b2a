#pragma once

#include <array>

#include "Classes/Model/Battle/PathFinder.h"
#include "Classes/Model/Towers/Projectiles/MissileProjectile.h"

namespace ombrelast {

/// The missile of the hellfire power. It loops out of its tower and follows a planned path to a target anywhere on the
/// map. When that dies it takes the next, and with no enemy left it flies a round of the map before it gives up.
///
/// After initialisation it needs its velocity, its idle path and `setUpIdlePath`.
class HellfireMissile : public MissileProjectile {
public:
    bool initWithTargetEnemy(Enemy* enemy, Point launchPoint, float delay, const Value& attributes,
                             const ProjectileKey& key, EnemyDamagerProtocol* damager) override;

    float velocity() const override { return missileVelocity_; }
    void setVelocity(float velocity) { missileVelocity_ = velocity; }
    /// An array of seven point texts.
    const Value& getMissileAttributes() const { return missileAttributes_; }
    void setMissileAttributes(Value idlePath) { missileAttributes_ = std::move(idlePath); }
    void setUpIdlePath();

    PathFinder* getMissilePath() const { return missilePath_; }
    PathFinder* getOriginalPath() const { return originalPath_; }
    bool isIdle() const { return idle_; }
    /// The seconds by which it leads its target.
    float attackDuration() const;
    void calculateTargetPositionWithEnemy(Enemy* enemy) override;
    /// The valid enemy nearest the mothership along its lane, or the next one when that is its target; null for none.
    Enemy* closestEnemyToMothership() const;

    void cleanup() override;

protected:
    void performShoot() override;
    void projectileExplode() override;

private:
    static constexpr std::size_t kIdlePointCount = 7;

    void pickStartPoint();
    /// Adds a turn that begins at `start`, about the point `behind` swung round it by `radians`.
    void addTurn(Point start, Point behind, float radians, bool leftwards);
    void aimPathAt(Point target);
    Point predictedTargetPosition() const;

    void updateMissilePosition();
    void regularPathMove();
    void moveToNextPathPoint();
    bool pathWillNotEnd() const;
    void updateOrientationWithMoveOffset(Point offset);
    void pathEnded();
    void pathEndedAtEndingPoint();

    void onEnemyDied(const Object* enemy);
    void iddlePathJoined();
    void calculateMisileRetrackPath();
    void smoothJoinPathPointHelper();

    Value missileAttributes_;
    std::array<Point, kIdlePointCount> idlePoints_;
    float missileVelocity_ = 0;
    Ref<PathFinder> missilePath_ = PathFinder::createWithName("missile");
    /// The first plan, from which every later one starts.
    Ref<PathFinder> originalPath_ = PathFinder::createWithName("originalPath");
    int pathIndex_ = 0;
    float orientation_ = 0;
    bool idle_ = false;
};

}  // namespace ombrelast

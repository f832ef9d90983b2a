/*
 * A repeating action on a child node starts a summoning after each spawn delay, and spawnUnits
 * follows when the summoning animation's time is up. Each unit goes to the next lane that passes
 * near the necromancer, or to his own if none does, at a point clear of the units placed before
 * it. The list of placed units lasts for one volley and is passed along from unit to unit.
 */
#include "Classes/Model/Enemies/NecromancerEnemy.h"

#include <algorithm>
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Effects/EnemySprites.h"
#include "Classes/Model/Enemies/UndeadEnemies.h"
#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {
namespace {

constexpr float kLaneReach = 50;
constexpr int kSummonTag = 1;

/// The first point of the lane beyond `origin` that no placed unit crowds, or else the last one tried.
Point freePointAhead(const PathFinder& lane, Point origin, const Enemy& unit, const Enemies& placed) {
    // Starts one point past the nearest, but no further than the lane's last point.
    int index = std::min(lane.nearestPointIndexToPoint(origin) + 1, lane.getSmoothPointCount() - 1);
    while (true) {
        const Point candidate = lane.getSmoothPathPointAtIndex(index);
        const auto crowding = std::ranges::count_if(placed, [&](const Enemy* other) {
            // A quarter of the summed widths is half the distance at which the two would stand
            // side by side: 40 and 60 give 25.
            const float room = (other->getContentSize().width + unit.getContentSize().width) / 4;
            return candidate.distance(other->getPosition()) < room;
        });
        // Skips one point for each crowding unit, so two of them at index 10 lead to 12. Past the
        // end, the crowded candidate is returned rather than reading beyond the lane.
        index += static_cast<int>(crowding);
        if (crowding == 0 || index >= lane.getSmoothPointCount()) return candidate;
    }
}

}  // namespace

bool NecromancerEnemy::initEnemy() {
    if (!Enemy::initEnemy()) return false;
    actionRunner_ = Node::create();
    addChild(actionRunner_);
    actionRunner_->runAction(repeatForever(sequence(delay(spawnDelay()), call([this] { addSummoning(); }))));
    return true;
}

void NecromancerEnemy::addSummoning() {
    if (const auto spell = createEffectSprite(enemySheet("summoning"), {0.5f, 0.5f}, "summoning", "1-10")) {
        spell->setPosition(getContentSize().at(0.5f, 1 / 1.1f));
        addChild(spell, getZOrder() + 1);
        playOnceAndRemove(*spell, "summoning", "1-10");
    }
    // Where the delay is shorter than the animation, the volley still waiting is replaced by this
    // one. The tag keeps the repeating action on the same node untouched.
    actionRunner_->stopActionByTag(kSummonTag);
    actionRunner_->runAction(
        tagged(kSummonTag, sequence(delay(animationDurationForName("summoning")), call([this] { spawnUnits(); }))));
}

void NecromancerEnemy::spawnUnits() {
    if (isPiratePediaActive() || isDead() || !getPath()) return;
    // He is in the list himself, so no unit is put on top of him.
    Enemies placed{this};
    int laneIndex = 0;
    const auto raise = [&](Enemy* unit) {
        if (unit) laneIndex = setupEnemyNearby(*unit, laneIndex, placed);
    };
    for (int i = 0; i < dolphinSpawnCount(); ++i) raise(makeEnemy<UndeadDolphinEnemy>());
    for (int i = 0; i < turtleSpawnCount(); ++i) raise(makeEnemy<UndeadTurtleEnemy>());
}

int NecromancerEnemy::setupEnemyNearby(Enemy& unit, int laneIndex, Enemies& placed) {
    GameLogic& logic = GameLogic::sharedLogic();
    const int laneCount = static_cast<int>(logic.getEnemyPaths().size());
    PathFinder* lane = getPath();
    // One try more than there are lanes. With three lanes and a start at 0 the order is 1, 2, 0,
    // 1.
    for (int tries = 0; laneCount > 0 && tries <= laneCount; ++tries) {
        laneIndex = (laneIndex + 1) % laneCount;
        PathFinder* candidate = logic.getEnemyPaths()[laneIndex];
        const int nearest = candidate->nearestPointIndexToPoint(getPosition());
        if (nearest >= 0 &&
            candidate->getSmoothPathPointAtIndex(nearest).distance(getPosition()) <= kLaneReach * typeDevice()) {
            lane = candidate;
            break;
        }
    }

    unit.setPath(lane);
    unit.setPosition(freePointAhead(*lane, getPosition(), unit, placed));
    // The facing is set before animation changes are switched off, since a turn may need to change
    // the animation.
    unit.updateOrientation(orientation_);
    unit.setAllowAnimationChange(false);
    addToBattle(unit, BattleLayer::kUnits);
    unit.resumeFollowingPath();
    logic.appendEnemy(unit);
    // Later units of this volley now keep clear of this one.
    placed.emplace_back(&unit);
    return laneIndex;
}

void NecromancerEnemy::beginTeleport() {
    Enemy::beginTeleport();
    // Halts both the repeating timer and a volley that is already waiting; they go on from there
    // when endTeleport resumes the node.
    actionRunner_->pauseSchedulerAndActions();
}

void NecromancerEnemy::endTeleport() {
    Enemy::endTeleport();
    actionRunner_->resumeSchedulerAndActions();
}

Point NecromancerEnemy::tentaclePosOffset() const {
    switch (orientation_) {
        case SpriteOrientation::Back:
        case SpriteOrientation::Right: return Point(5, 5) * typeDevice();
        case SpriteOrientation::Left: return Point(2, 5) * typeDevice();
        default: return Point(5, -5) * typeDevice();
    }
}

}  // namespace ombrelast

/*
 * Decides what becomes of a unit at either end of its path and as it nears the mothership.
 * `checkForPathEnd` detects arrival and hands over to overridable steps, which teleport the unit,
 * take it off the map or let it attack. Separately, `canAttackMotherShip` measures the path left,
 * and `beginMothershipApproach` starts a repeated contact test that ends in `attackMothership`.
 * `mothershipCheckScheduled_` keeps that test from being started twice, and `removed_` keeps the
 * attack from happening twice.
 */
#include "Classes/Model/Enemies/Enemy.h"

#include <algorithm>
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Battle/PathFinder.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"

namespace ombrelast {
namespace {

// Lengths at a device scale of 1.
constexpr float kArrivalTolerance = 6;
constexpr float kMothershipWatchDistance = 125;
constexpr float kNoReturnDistance = 300;
constexpr Point kMothershipContactOffset{10, 10};

/// A teleport takes the lane's delay at this speed; faster units are through sooner.
constexpr float kTeleportSpeed = 10;

// The kind of lane is read from the start of its name, with case respected, so renaming a lane can
// change how its units end.
bool isLootLane(const PathFinder& path) {
    return path.getName().starts_with("Loot");
}

bool leadsToMothership(const PathFinder& path) {
    return !isLootLane(path) && !path.getName().starts_with("NPC");
}

}  // namespace

// Needs both the last index and a position close to that point, since the index refers to where
// the unit is about to be. With 50 points the end is 49 forwards and 0 backwards; at a device
// scale of 2 each axis may be off by up to 12.
void Enemy::checkForPathEnd() {
    const bool forwards = pathDirection_ >= 1;
    const int end = forwards ? smoothPointCount() - 1 : 0;
    if (pathIndex_ != end) return;
    const Point gap = getPosition() - smoothPoint(end);
    if (std::max(std::abs(gap.x), std::abs(gap.y)) > kArrivalTolerance * typeDevice()) return;
    if (forwards) {
        pathEndedAtEndingPoint();
    } else {
        pathEndedAtStartingPoint();
    }
}

void Enemy::pathEndedAtStartingPoint() {
    leaveBattle();
}

void Enemy::pathEndedAtEndingPoint() {
    // On a path of any other type, nothing happens here. The null check also covers
    // `linearPathEndedAtEndingPoint`, which uses `path_` unchecked.
    if (path_ && path_->getType() == PathFinderType::Open) linearPathEndedAtEndingPoint();
}

void Enemy::linearPathEndedAtEndingPoint() {
    // Tested first, so a loot lane that teleports passes its units on instead of removing them.
    if (path_->isTeleport) {
        teleportEnemyUnit();
    } else if (isLootLane(*path_)) {
        leaveBattle();
    } else {
        attackMothership();
    }
}

// Teleporting

void Enemy::teleportEnemyUnit() {
    PathFinder* next = GameLogic::sharedLogic().enemyPathForName(path_->teleportedPath);
    if (!next) {
        logWarning("The lane %s leads nowhere", path_->getName().c_str());
        attackMothership();
        return;
    }
    // Worked out before `setPath`, while `path_` is still the lane being left. A delay of 3 takes
    // 1 second at speed 30 and 3 seconds at speed 10. The speed modifier plays no part.
    const float seconds = speed() > 0 ? path_->delay / (speed() / kTeleportSpeed) : 0;
    setPath(next);
    pathIndex_ = targetPointIndex_ = 0;
    beginTeleport();
    setVisible(false);
    // The unit is moved before it is shown, so it does not appear at the old lane's end.
    runAction(sequence(delay(seconds), call([this] {
                           setPosition(smoothPoint(0));
                           endTeleport();
                           setVisible(true);
                       })));
}

// The status goes last because `stopFollowingPath` sets one too and would overwrite `Teleporting`.
void Enemy::beginTeleport() {
    stopFollowingPath();
    setVelocityToNULL();
    setStatus(EnemyStatus::Teleporting);
}

void Enemy::endTeleport() {
    resumeFollowingPath();
}

// Reaching the mothership

float Enemy::pathDistanceToMothership() {
    if (smoothPointCount() == 0) return pathDistanceToMothership_;
    // Measures from the point after the nearest one. If that point is 15 away and has 200 of path
    // left, the answer is 215, while `reportApproach` judges by the 200 alone.
    const int index = std::clamp(pathIndex_ + 1, 0, smoothPointCount() - 1);
    const float remaining = path_->distanceToMothershipAtIndex(index);
    reportApproach(remaining);
    return pathDistanceToMothership_ = getPosition().distance(smoothPoint(index)) + remaining;
}

void Enemy::reportApproach(float remaining) const {
    const bool dangerous = remaining < static_cast<float>(dollDangerDistance_) * typeDevice();
    const bool pastReturn = remaining < kNoReturnDistance * typeDevice();
    if (!dangerous && !pastReturn) return;
    if (isDead() || removed_ || isPlayerUnit() || !leadsToMothership(*path_)) return;

    GameLogic& logic = GameLogic::sharedLogic();
    if (dangerous && logic.getHUDLayer()) {
        if (RelicPowersMenu* menu = logic.getHUDLayer()->relicPowersMenu()) menu->triggerDangerAnimation();
    }
    if (pastReturn && logic.getGameState() == GameState::Started &&
        ChallengeManager::sharedInstance().isActive(Challenge::kNoReturn)) {
        logic.gameOver();
    }
}

bool Enemy::canAttackMotherShip() {
    if (!path_) return false;
    // Called ahead of the other tests because it also raises the alarm and checks the challenge;
    // behind the `&&` it would stop doing so once the contact test is scheduled.
    const float distance = pathDistanceToMothership();
    return distance < kMothershipWatchDistance * typeDevice() && !mothershipCheckScheduled_ && !isDead() &&
           !path_->isTeleport && leadsToMothership(*path_);
}

void Enemy::beginMothershipApproach(Point position) {
    const Mothership* ship = GameLogic::sharedLogic().getMothership();
    if (!ship) return;
    // Stored once, so that the contact test keeps to one of its two shapes for the whole approach.
    mothershipAngle_ = mothershipApproachAngle();
    schedule(&Enemy::checkForCollisionWithMothership);
    mothershipCheckScheduled_ = true;
    if (approachesMothershipFromBelow()) return;
    // A unit lower than the ship takes the drawing order of a point just above it, and the order
    // is then no longer updated as it moves.
    if (position.y < ship->getPositionY()) {
        setZOrder(MapShared::calculateZOrderWithLayer(zOrderLayer_, ship->getPositionY() + 1));
    }
    setUpdateZOrder(false);
}

float Enemy::mothershipApproachAngle() const {
    const Mothership* ship = GameLogic::sharedLogic().getMothership();
    return ship ? Utils::angleWithVector(getPosition() - ship->getPosition()) : 0;
}

bool Enemy::approachesMothershipFromBelow() const {
    return mothershipAngle_ > 40 && mothershipAngle_ < 150;
}

// From below, contact is a circle around the ship: a hull of 80 by 60 is touched at less than 30.
// From elsewhere, the unit's box must cover a point slightly off the ship's position.
bool Enemy::collidesWithMothership() const {
    const Mothership* ship = GameLogic::sharedLogic().getMothership();
    if (!ship) return false;
    if (!approachesMothershipFromBelow()) {
        return boundingBox().containsPoint(ship->getPosition() + kMothershipContactOffset * typeDevice());
    }
    const Size hull = ship->boundingBox().size;
    return Utils::getUnanchoredPosition(ship).distance(getPosition()) < 0.5f * std::min(hull.width, hull.height);
}

void Enemy::checkForCollisionWithMothership() {
    if (collidesWithMothership()) attackMothership();
}

void Enemy::attackMothership() {
    // The contact test and the path's end can both lead here, and only the first call may cost
    // lives.
    if (isDead() || removed_) return;
    // Before the notification, so that nothing that it sets off can still sink the unit.
    removed_ = true;
    NotificationCenter::shared().postNotification(kEnemyAttackMothershipNotification, this);
    leaveBattle();
}

}  // namespace ombrelast

/*
 * Flies a missile along a smoothed path, one segment at a time, by chained actions instead of a
 * per-frame update. Initialisation lays down the launch turn; after the delay performShoot adds
 * the target, smooths the path and starts the chain of regularPathMove, moveToNextPathPoint and
 * pathEnded. pathIndex_ is the place on the smoothed path and survives a rebuild, so new plans
 * have to begin with the same control points. When the target dies, the path is rebuilt from
 * originalPath_ for another enemy, or the idle loop is appended if there is none.
 */
#include "Classes/Model/Towers/Projectiles/HellfireMissile.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Projectiles/Detonations.h"

namespace ombrelast {

namespace {

constexpr float kClimbHeight = 125;
constexpr float kStartTurnRadians = 45;
constexpr float kJoinTurnRadians = 2;
constexpr float kJoinTurnRadius = 90;
constexpr int kTurnPoints = 4;
constexpr float kShortestLeadSeconds = 1.4f;
constexpr float kEndDelaySeconds = 0.01f;
/// With fewer smoothed points than this to go, it no longer changes its target.
constexpr int kFinalApproachPoints = 5;
/// The idle loop is left this many smoothed points early, so that the next leg joins it in a curve.
constexpr int kIdleExitPoints = 3;

/// The order of the idle points, by the quarter of the window from which the loop is joined.
struct IdleRoute {
    Point quarter;
    std::array<int, 7> order;
};
constexpr IdleRoute kIdleRoutes[] = {
    {{0, 1}, {0, 4, 6, 2, 3, 5, 1}},
    {{1, 1}, {0, 3, 5, 1, 4, 6, 2}},
    {{0, 0}, {0, 2, 6, 4, 1, 5, 3}},
    {{1, 0}, {0, 1, 5, 3, 2, 6, 4}},
};

void copyPoints(const PathFinder& from, PathFinder& to) {
    to.removeAllPoints();
    for (const Point point : from.getPoint()) to.addPointWithPosition(point);
}

}  // namespace

bool HellfireMissile::initWithTargetEnemy(Enemy* enemy, Point launchPoint, float delay, const Value& attributes,
                                          const ProjectileKey& key, EnemyDamagerProtocol* damager) {
    // The base sets the position and the target that pickStartPoint reads, and a failure here
    // leaves no observer behind.
    if (!MissileProjectile::initWithTargetEnemy(enemy, launchPoint, delay, attributes, key, damager)) return false;
    setPeakPointOffset({250, 250});
    pickStartPoint();
    NotificationCenter::shared().addObserver(*this, kEnemyDiedNotification,
                                             [this](Object* dead) { onEnemyDied(dead); });
    return true;
}

void HellfireMissile::cleanup() {
    // The observer's callback holds a bare this, so it has to go before the missile does.
    NotificationCenter::shared().removeObserver(*this, kEnemyDiedNotification);
    std::erase(GameLogic::sharedLogic().getNPCPaths(), missilePath_);
    MissileProjectile::cleanup();
}

// Needs setMissileAttributes first: entries 0 to 6 are read from it and scaled to the device.
void HellfireMissile::setUpIdlePath() {
    for (size_t index = 0; index < kIdlePointCount; ++index)
        idlePoints_[index] = missileAttributes_[index].asPoint() * typeDevice();
}

// A target 500 away at scale 1 and velocity 250 gives 1.4 + 500 / 250 * 0.1 = 1.6 seconds; without
// a target or a velocity it stays at 1.4.
float HellfireMissile::attackDuration() const {
    if (!getTargetEnemy() || velocity() <= 0) return kShortestLeadSeconds;
    const float distance = getPosition().distance(getTargetEnemy()->targetPosition());
    return kShortestLeadSeconds + distance * typeDevice() / velocity() * 0.1f;
}

Point HellfireMissile::predictedTargetPosition() const {
    return getTargetEnemy()->futurePathTargetPositionWithTime(attackDuration());
}

void HellfireMissile::calculateTargetPositionWithEnemy(Enemy* enemy) {
    setTargetEnemy(enemy);
    if (enemy) setTargetPosition(predictedTargetPosition());
}

Enemy* HellfireMissile::closestEnemyToMothership() const {
    struct Measured {
        float distance;
        Enemy* enemy;
    };
    // Each unit is measured once: measuring can raise the ship's alarm.
    std::vector<Measured> valid;
    for (Enemy* enemy : Enemies(GameLogic::sharedLogic().getEnemies()))
        if (enemy->isValid()) valid.push_back({enemy->pathDistanceToMothership(), enemy});
    // The first two places of a selection sort, which swaps and so does not keep the order of equals.
    const std::size_t places = std::min<std::size_t>(valid.size(), 2);
    for (std::size_t place = 0; place < places; ++place) {
        std::size_t nearest = place;
        for (std::size_t other = place + 1; other < valid.size(); ++other)
            if (valid[other].distance < valid[nearest].distance) nearest = other;
        std::swap(valid[place], valid[nearest]);
    }
    // Two sorted places are enough, since only one enemy can be the current target: of the
    // distances 300, 120 and 200 it takes 120, or 200 if the one at 120 is the target already.
    if (valid.empty()) return nullptr;
    if (valid[0].enemy != getTargetEnemy()) return valid[0].enemy;
    return valid.size() > 1 ? valid[1].enemy : nullptr;
}

void HellfireMissile::pickStartPoint() {
    const Point top = getPosition() + Point(0, kClimbHeight * typeDevice());
    missilePath_->addPointWithPosition(getPosition());
    missilePath_->addPointWithPosition(top);
    const bool leftwards = getTargetEnemy() && getTargetEnemy()->getPositionX() < getPositionX();
    addTurn(top, getPosition(), kStartTurnRadians, leftwards);
}

void HellfireMissile::addTurn(Point start, Point behind, float radians, bool leftwards) {
    const float sense = leftwards ? 1 : -1;
    // The turn is a circle about this pivot, with the distance from start to behind as its radius.
    // Its four points lie one radian apart, so it covers about 229 degrees.
    const Point pivot = behind.rotated(sense * radians, start);
    for (int step = 1; step <= kTurnPoints; ++step)
        missilePath_->addPointWithPosition(start.rotated(-sense * static_cast<float>(step), pivot));
}

void HellfireMissile::aimPathAt(Point target) {
    missilePath_->addPointWithPosition(target);
    missilePath_->calculateSmoothLinePoints();
}

void HellfireMissile::performShoot() {
    // A target that sank during the delay is kept: the missile strikes where it lies.
    if (!getTargetEnemy()) setTargetEnemy(closestEnemyToMothership());
    if (getTargetEnemy()) {
        aimPathAt(predictedTargetPosition());
        // The copy includes this first aim point, so a later plan still passes it before it turns
        // to a new target.
        copyPoints(*missilePath_, *originalPath_);
    } else {
        iddlePathJoined();
    }
    GameLogic::sharedLogic().getNPCPaths().push_back(missilePath_);
    placeEmitters();
    setVisible(true);
    updateMissilePosition();
}

void HellfireMissile::updateMissilePosition() {
    const std::vector<Point>& points = missilePath_->getSmoothPathCArray();
    const int last = missilePath_->getSmoothPointCount() - 1;
    // With no smoothed points last is -1, and pathEnded then removes the missile at index 0
    // without a blast.
    if (pathIndex_ >= last) return pathEnded();
    ++pathIndex_;
    if (pathIndex_ < last && points[pathIndex_] == points[pathIndex_ - 1]) ++pathIndex_;
    regularPathMove();
}

void HellfireMissile::regularPathMove() {
    const auto segment = [this] {
        return missilePath_->getSmoothPathPointAtIndex(pathIndex_) -
               missilePath_->getSmoothPathPointAtIndex(pathIndex_ - 1);
    };
    // A point comes twice where two curves meet; there the aim is renewed.
    while (segment() == Point() && pathWillNotEnd()) {
        ++pathIndex_;
        // Without a target the last point belongs to the idle loop and has to stay.
        if (!getTargetEnemy()) continue;
        // The last control point is the old aim; replacing just that one leaves the rest of the
        // plan as it was.
        missilePath_->removeLastPoint();
        aimPathAt(predictedTargetPosition());
    }
    const Point offset = segment();
    if (offset == Point() || velocity() <= 0) {
        runAction(sequence(delay(kEndDelaySeconds), call([this] { pathEnded(); })));
        return;
    }
    // An offset 100 long at scale 2 and velocity 250 takes 0.2 seconds.
    const float seconds = offset.length() / typeDevice() / velocity();
    updateOrientationWithMoveOffset(offset);
    runAction(sequence(spawn(engine::moveBy(seconds, offset), rotateTo(seconds, orientation_)),
                       call([this] { moveToNextPathPoint(); })));
}

void HellfireMissile::moveToNextPathPoint() {
    if (pathWillNotEnd()) {
        ++pathIndex_;
        regularPathMove();
    } else {
        runAction(sequence(delay(kEndDelaySeconds), call([this] { pathEnded(); })));
    }
}

bool HellfireMissile::pathWillNotEnd() const {
    // With 40 smoothed points a normal path runs to index 39, the idle loop only to 37.
    return pathIndex_ + (idle_ ? kIdleExitPoints : 1) < missilePath_->getSmoothPointCount();
}

void HellfireMissile::updateOrientationWithMoveOffset(Point offset) {
    // Straight up is an angle of 90 degrees and gives rotation 0; straight left gives -90.
    const float heading = -toDegrees(offset.angle());
    orientation_ = heading != 0 ? heading + 90 : 0;
}

void HellfireMissile::pathEnded() {
    if (pathIndex_ == 0) {
        removeFromParent();
    } else {
        pathEndedAtEndingPoint();
    }
}

void HellfireMissile::pathEndedAtEndingPoint() {
    if (idle_) setTargetEnemy(closestEnemyToMothership());
    if (idle_ && getTargetEnemy()) {
        // Cleared before the move, because pathWillNotEnd would otherwise still stop three points
        // early.
        idle_ = false;
        copyPoints(*missilePath_, *originalPath_);  // a later change of target goes on from the loop
        aimPathAt(getTargetEnemy()->getPosition());
        moveToNextPathPoint();
    } else {
        setTargetPosition(getPosition());
        projectileExplode();
    }
}

void HellfireMissile::projectileExplode() {
    const Ref<HellfireDetonation> detonation = make<HellfireDetonation>();
    if (detonation->initWithHitEnemy(true)) leaveBlast(*detonation, getPosition());
    removeFromParent();  // first, so that the death of its target does not send it on
    damageEnemies();
}

void HellfireMissile::onEnemyDied(const Object* enemy) {
    const int count = missilePath_->getSmoothPointCount();
    // A count of 0 means that it has not been launched yet; the target is then kept even though it
    // died.
    if (!enemy || enemy != getTargetEnemy() || count == 0) return;
    // With 40 points it holds its course from index 35 on.
    if (count >= kFinalApproachPoints && pathIndex_ >= count - kFinalApproachPoints) return;
    setTargetEnemy(closestEnemyToMothership());
    if (!getTargetEnemy()) {
        iddlePathJoined();
    } else if (!originalPath_->getPoint().empty()) {
        // Starting from the same control points keeps pathIndex_ meaningful; the new target comes
        // after them.
        copyPoints(*originalPath_, *missilePath_);
        aimPathAt(getTargetEnemy()->getPosition());
    }
}

void HellfireMissile::iddlePathJoined() {
    // The loop is appended once; another call while idle would lengthen it.
    if (std::exchange(idle_, true)) return;
    calculateMisileRetrackPath();
    // The helpers add control points only, and the missile flies the smoothed ones.
    missilePath_->calculateSmoothLinePoints();
}

void HellfireMissile::calculateMisileRetrackPath() {
    const Point end = missilePath_->getSmoothPathPointAtIndex(missilePath_->getSmoothPointCount() - 1);
    const Size quarter(std::trunc(winSize().width / 2), std::trunc(winSize().height / 2));
    for (const IdleRoute& route : kIdleRoutes) {
        // In a window of 1024 by 768 a path that ends at (700, 500) takes the second route. One
        // that ends outside all four quarters gets no loop.
        if (!Rect(quarter.at(route.quarter.x, route.quarter.y), quarter).containsPoint(end)) continue;
        smoothJoinPathPointHelper();
        for (const int index : route.order) missilePath_->addPointWithPosition(idlePoints_[index]);
        return;
    }
}

void HellfireMissile::smoothJoinPathPointHelper() {
    const std::vector<Point>& points = missilePath_->getSmoothPathCArray();
    if (points.empty()) return;
    // Walks back to a point at least 90 from the end, or to the first point of the path. That
    // distance becomes the radius of the turn, so a nearer point would make the curve tighter.
    size_t behind = points.size() - 1;
    while (behind > 0 && points[behind].distance(points.back()) < kJoinTurnRadius) --behind;
    addTurn(points.back(), points[behind], kJoinTurnRadians, getTargetPosition().x < getPositionX());
}

}  // namespace ombrelast

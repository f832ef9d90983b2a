// The battle's answers about enemies in range and about lanes.

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {
namespace {

/// How far two lanes may drift apart and still run alongside each other.
struct SiblingLimits {
    // In points before scaling; `runsAlongside` multiplies it by `typeDevice()`.
    float distance;
    // Counted in smoothed points, so lanes that come close only at very different stages of their
    // course do not match.
    int indexGap;
};
constexpr SiblingLimits kQuickSiblingLimits{100, 50};
constexpr SiblingLimits kFullSiblingLimits{200, 150};

// Each smoothed point of `path` must have its nearest point on `other` both close by and at a
// similar index. With the full limits, index 300 against 460 fails, as the gap of 160 exceeds 150.
// The test goes one way only: a lane of 100 points can match the start of one with 400, while the
// reverse fails where index 399 meets 99.
bool runsAlongside(const PathFinder& path, const PathFinder& other, bool quick) {
    const SiblingLimits limits = quick ? kQuickSiblingLimits : kFullSiblingLimits;
    // The quick test looks at index 0 alone; the minimum keeps it from reading a point of an empty
    // lane.
    const int count = quick ? std::min(path.getSmoothPointCount(), 1) : path.getSmoothPointCount();
    for (int index = 0; index < count; ++index) {
        const Point point = path.getSmoothPathPointAtIndex(index);
        const int nearest = other.nearestPointIndexToPoint(point);
        if (nearest < 0 || std::abs(index - nearest) > limits.indexGap) return false;
        if (point.distance(other.getSmoothPathPointAtIndex(nearest)) > limits.distance * typeDevice()) return false;
    }
    return true;
}

/// A unit with its distance to the mothership along its lane.
struct MeasuredEnemy {
    float distance;
    Ref<Enemy> enemy;
};

/// Nearest to the mothership first.
bool sortedEnemiesFuncByDis(const MeasuredEnemy& a, const MeasuredEnemy& b) {
    // Equal distances put neither unit first, so a stable sort leaves them in list order. Two
    // entries of the same unit also count as equal.
    return a.enemy != b.enemy && a.distance < b.distance;
}

/// Measuring is costly and may raise the ship's alarm, so each unit is measured once, in the order of the list.
std::vector<MeasuredEnemy> measureEnemies(const Enemies& enemies) {
    std::vector<MeasuredEnemy> measured;
    measured.reserve(enemies.size());
    for (const Ref<Enemy>& enemy : enemies) measured.push_back({enemy->pathDistanceToMothership(), enemy});
    return measured;
}

}  // namespace

// The box test comes first and also turns away axes of zero or less before the division. With axes
// 100 and 70, an offset of (60, 50) gives 0.36 + 0.51 and lies inside; (80, 50) passes the box but
// gives 0.64 + 0.51 and lies outside.
bool check_cc_point(Point centre, float a, float b, Point point) {
    const Point offset = point - centre;
    if (std::trunc(std::abs(offset.x)) > a || std::trunc(std::abs(offset.y)) > b || a <= 0 || b <= 0) return false;
    return offset.x * offset.x / (a * a) + offset.y * offset.y / (b * b) <= 1;
}

Enemies GameLogic::enemiesInRangeOf(Point point, float range, EnemyTypeMask types) const {
    // A little larger than the ellipse, so that rounding cannot lose a unit on its boundary.
    const Point reach(range + 1, range * kRangeAspect + 1);
    // A range of 100 gives a reach of 101 by 71, hence a box of 202 by 142 around the point. The
    // box only preselects; the exact ellipse, the type and validity are tested below.
    Enemies enemies = enemiesInBox({point - reach, Size(reach.x, reach.y) * 2});
    std::erase_if(enemies, [&](const Ref<Enemy>& enemy) {
        return !isInRange(point, range, enemy->getPosition()) || !types.contains(enemy->getType()) || !enemy->isValid();
    });
    return enemies;
}

Enemies GameLogic::sortedEnemiesInRangeOf(Point point, float range, EnemyTypeMask types) const {
    return sortedEnemiesWithArray(enemiesInRangeOf(point, range, types));
}

Enemies GameLogic::sortedEnemiesWithArray(Enemies enemies) {
    // Fewer than two units need no order, so they go back unmeasured and cannot raise the alarm
    // from here.
    if (enemies.size() < 2) return enemies;
    std::vector<MeasuredEnemy> measured = measureEnemies(enemies);
    std::ranges::stable_sort(measured, sortedEnemiesFuncByDis);
    // There is one measured entry for each unit, so the sorted units overwrite the list exactly.
    std::ranges::transform(measured, enemies.begin(), &MeasuredEnemy::enemy);
    return enemies;
}

// The returned pointer owns nothing; the references in the caller's list keep the unit alive.
Enemy* GameLogic::nearestEnemyInArray(const Enemies& enemies) {
    if (enemies.size() < 2) return enemies.empty() ? nullptr : enemies.front().get();
    std::vector<MeasuredEnemy> measured = measureEnemies(enemies);
    // The first of the least is what the stable sort puts in front, as long as every distance is a number.
    if (std::ranges::any_of(measured, [](const MeasuredEnemy& unit) { return std::isnan(unit.distance); })) {
        // A distance that is not a number compares false both ways, so a plain minimum could pick
        // another unit than the sort does. Running the same sort keeps both functions in
        // agreement.
        std::ranges::stable_sort(measured, sortedEnemiesFuncByDis);
        return measured.front().enemy;
    }
    return std::ranges::min_element(measured, sortedEnemiesFuncByDis)->enemy;
}

// The first entry of each unit stays in its place, since list order settles equal distances later:
// units 1, 2, 1 become 1, 2.
Enemies GameLogic::sortedEnemiesWithSet(const Enemies& enemies) {
    std::unordered_set<const Enemy*> seen;
    Enemies distinct;
    for (const Ref<Enemy>& enemy : enemies)
        if (seen.insert(enemy).second) distinct.push_back(enemy);
    return sortedEnemiesWithArray(std::move(distinct));
}

// Searches the enemy lanes only; the first of that name wins, and an unknown name gives null.
PathFinder* GameLogic::enemyPathForName(std::string_view name) const {
    for (const Ref<PathFinder>& path : level_.enemyPaths)
        if (path->getName() == name) return path;
    return nullptr;
}

// Points keep the order of their lane. A lane that leaves the ellipse and comes back has both
// stretches in one list, with nothing to mark the gap.
std::vector<LanePoints> GameLogic::enemyPathPointsWithinRange(int range, Point point) const {
    std::vector<LanePoints> lanes;
    for (const Ref<PathFinder>& path : level_.enemyPaths) {
        LanePoints lane{path, {}};
        for (Point position : path->getSmoothPathCArray())
            if (isInRange(point, static_cast<float>(range), position)) lane.points.push_back(position);
        if (!lane.points.empty()) lanes.push_back(std::move(lane));
    }
    return lanes;
}

// Lanes follow one another in the level's order, and a point that two lanes share appears twice.
std::vector<Point> GameLogic::allEnemyPathPointsWithinRange(int range, Point point) const {
    std::vector<Point> points;
    for (const LanePoints& lane : enemyPathPointsWithinRange(range, point))
        points.insert(points.end(), lane.points.begin(), lane.points.end());
    return points;
}

// Each lane is compared with `path`, not with the other siblings. With a limit of 200, lanes 150
// to either side both qualify although they lie 300 apart.
Paths GameLogic::getSiblingPaths(PathFinder& path, bool quick) const {
    Paths siblings{&path};
    for (const Ref<PathFinder>& other : level_.enemyPaths)
        if (other != &path && runsAlongside(path, *other, quick)) siblings.push_back(other);
    return siblings;
}

// The middle is the mean of the lanes' points at index 1. For lanes beginning side by side at
// heights 0, 30 and 90 it lies at 40, and the lane at 30 is chosen. The first lane wins a tie.
PathFinder* GameLogic::getCentrePathOfSiblings(const Paths& siblings) {
    if (siblings.empty()) return nullptr;
    Point middle;
    for (const Ref<PathFinder>& path : siblings) middle += path->getSmoothPathPointAtIndex(1);
    middle = middle / static_cast<float>(siblings.size());
    return *std::ranges::min_element(siblings, {}, [&](const Ref<PathFinder>& path) {
        return middle.distanceSquared(path->getSmoothPathPointAtIndex(path->nearestPointIndexToPoint(middle)));
    });
}

}  // namespace ombrelast

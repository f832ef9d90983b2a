/*
 * Turns the points given for a lane, loop or area into a dense curve and answers questions about
 * it: what lies nearest, what crosses it, how much length is left and where it meets other lanes.
 * Points are added first; calculateSmoothLinePoints() or calculateCirclePath() then passes the
 * curve to setSmoothPositions(), which rebuilds all the data derived from it.
 * calculateDistancesToMothership() has to come after that, because smoothing sets the distances
 * back to 0. It follows teleports into other lanes, which it looks up by name through GameLogic.
 * Polygon tests and the bounding box use the given points, traffic and overlap the smoothed
 * indexes.
 */
#include "Classes/Model/Battle/PathFinder.h"

#include <limits>

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {
namespace {

constexpr int kStepsPerCorner = 10;
constexpr float kCornerStep = 1.0f / kStepsPerCorner;
/// The given point at which an NPC loop begins to circle.
constexpr size_t kNPCLoopStart = 2;
constexpr float kOverlapTolerance = 4;
constexpr size_t kPointsPerRun = 16;
constexpr float kFar = std::numeric_limits<float>::max();

/// Each corner becomes a quadratic curve between the middles of its two sides. Where two curves meet the point is
/// there twice; limits that count points rely on this density.
std::vector<Point> smoothed(const std::vector<Point>& points, PathFinderType type) {
    if (points.size() < 2) return {};
    // The lead-in points are copied as they are, together with the point after them, so an NPC
    // loop's way in keeps its sharp corners and rounding starts at index 3.
    const size_t leadIn = type == PathFinderType::NPCLoop && points.size() > kNPCLoopStart ? kNPCLoopStart : 0;
    std::vector<Point> curve(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(leadIn) + 1);
    for (size_t index = leadIn + 1; index + 1 < points.size(); ++index) {
        const Point corner = points[index];
        const Point from = corner.midpoint(points[index - 1]);
        const Point to = corner.midpoint(points[index + 1]);
        // t advances in float steps, so its last values lie a little beyond the tenths.
        float t = 0;
        for (int step = 0; step < kStepsPerCorner; ++step, t += kCornerStep)
            curve.push_back((1 - t) * (1 - t) * from + 2 * (1 - t) * t * corner + t * t * to);
        // The loop above stops near t = 0.9, so the end of the curve is added as the middle itself
        // and does not depend on the summed steps.
        curve.push_back(to);
    }
    curve.push_back(points.back());
    return curve;
}

// The last run may be shorter than the others. `first` must not lie beyond the end, or the
// subtraction wraps around.
std::span<const Point> runFrom(const std::vector<Point>& points, size_t first) {
    return std::span(points).subspan(first, std::min(kPointsPerRun, points.size() - first));
}

// Needs at least one point, since minmax is undefined for an empty range; the callers see to that.
std::pair<Point, Point> boundsOf(std::span<const Point> points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Point::y);
    return {{left.x, bottom.y}, {right.x, top.y}};
}

}  // namespace

Ref<PathFinder> PathFinder::createWithName(std::string name) {
    Ref<PathFinder> path = create();
    path->setName(std::move(name));
    return path;
}

void PathFinder::addPointsFromOffsets(const Value& offsets, Point origin) {
    for (const Value& offset : offsets.items()) points_.push_back(origin + offset.asPoint());
}

void PathFinder::removePoint(Point position) {
    removePointAtIndex(static_cast<int>(std::ranges::find(points_, position) - points_.begin()));
}

void PathFinder::removePointAtIndex(int index) {
    Utils::removeObjectInRange(points_, index, index);
}

void PathFinder::removeLastPoint() {
    if (!points_.empty()) points_.pop_back();
}

void PathFinder::removeAllPoints() {
    points_.clear();
    setSmoothPositions({});
}

void PathFinder::calculateSmoothLinePoints() {
    setSmoothPositions(smoothed(points_, type_));
}

// The name decides the type, whatever setType() was given before. An NPC loop of four points
// closes on its third: three points are copied, one corner gives 11, then the closing point
// follows twice, 16 in all.
void PathFinder::calculateCirclePath() {
    type_ = name_.starts_with("NPC") ? PathFinderType::NPCLoop : PathFinderType::Loop;
    if (points_.empty()) return setSmoothPositions({});

    const bool hasLeadIn = type_ == PathFinderType::NPCLoop && points_.size() > kNPCLoopStart;
    const Point closing = points_[hasLeadIn ? kNPCLoopStart : 0];
    std::vector<Point> loop = points_;
    loop.push_back(closing);
    // Two points are left unsmoothed, so the walk goes straight there and back: A, B, A, A.
    // Smoothing would round B off, or take all three points for a lead-in in an NPC loop.
    if (points_.size() != 2) loop = smoothed(loop, type_);
    loop.push_back(closing);
    setSmoothPositions(std::move(loop));
}

// The three containers must always describe the same curve, since indexes are shared between them
// and a run's number times 16 is its first index. 35 points give boxes for runs of 16, 16 and 3.
void PathFinder::setSmoothPositions(std::vector<Point> positions) {
    smoothPositions_ = std::move(positions);
    smoothPath_.clear();
    for (Point position : smoothPositions_) smoothPath_.push_back({position});
    runBounds_.clear();
    for (size_t first = 0; first < smoothPositions_.size(); first += kPointsPerRun)
        runBounds_.push_back(boundsOf(runFrom(smoothPositions_, first)));
}

// Walks from the end to the start and adds up the pieces. Without a teleport, points at x = 0, 3
// and 7 get 7, 4 and 0. The flag is set only while other lanes are asked, so that a chain of
// teleports leading back here is noticed instead of recursing forever.
void PathFinder::calculateDistancesToMothership() {
    if (smoothPath_.empty()) return;
    measuring_ = true;
    float distance = distanceBeyondEnd();
    measuring_ = false;

    Point next = smoothPath_.back().position;
    for (auto point = smoothPath_.rbegin(); point != smoothPath_.rend(); ++point) {
        // The exchange yields the point handled before and stores this one for the next round; for
        // the last point both are the same and nothing is added.
        distance += point->position.distance(std::exchange(next, point->position));
        point->distanceToMothership = distance;
    }
}

// Measures the next lane first, which may in turn measure the one after it, and takes the whole
// units left from its start. If A leads to B and B back to A, measuring A finds A busy while B is
// asked, so B loses its teleport and A keeps its own.
float PathFinder::distanceBeyondEnd() {
    if (!isTeleport) return 0;
    PathFinder* next = GameLogic::sharedLogic().enemyPathForName(teleportedPath);
    if (!next || next->measuring_ || next->smoothPath_.empty()) {
        reportProblem("Lane %s cannot continue on \"%s\"", name_.c_str(), teleportedPath.c_str());
        isTeleport = false;
        return 0;
    }
    next->calculateDistancesToMothership();
    return std::trunc(next->distanceToMothershipAtIndex(0));
}

Point PathFinder::getSmoothPathPointAtIndex(int index) const {
    return index >= 0 && index < getSmoothPointCount() ? smoothPositions_[index] : Point();
}

float PathFinder::distanceToMothershipAtIndex(int index) const {
    return index >= 0 && index < getSmoothPointCount() ? smoothPath_[index].distanceToMothership : 0;
}

int PathFinder::nearestPointIndexToPoint(Point point, bool smooth) const {
    if (positions(smooth).empty()) return -1;
    if (smooth) return nearestSmoothPointIndex(point);
    const auto nearest = std::ranges::min_element(points_, {}, [&](Point at) { return at.distanceSquared(point); });
    return static_cast<int>(nearest - points_.begin());
}

/// Every unit asks this in every frame. A run is passed over when its box is farther off than some run's first point.
int PathFinder::nearestSmoothPointIndex(Point point) const {
    // The nearest point can be no farther than the nearest first point of a run, so this squared
    // distance is a bound for the whole search. With first points 50 and 30 away the limit is 900,
    // and a box 40 away, at 1600, is skipped.
    float limit = kFar;
    for (size_t first = 0; first < smoothPositions_.size(); first += kPointsPerRun)
        limit = std::min(limit, smoothPositions_[first].distanceSquared(point));

    size_t nearest = 0;
    float best = kFar;
    for (size_t run = 0; run < runBounds_.size(); ++run) {
        const auto& [low, high] = runBounds_[run];
        const Point closest(std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y));
        // A box exactly at the limit is still searched, because it may hold the very point that
        // set the limit.
        if (closest.distanceSquared(point) > limit) continue;
        size_t index = run * kPointsPerRun;
        for (Point position : runFrom(smoothPositions_, index)) {
            // The strict comparison lets the lowest index win a tie, which matters as curves
            // contain doubled points.
            if (const float distance = position.distanceSquared(point); distance < best) {
                best = distance;
                nearest = index;
            }
            ++index;
        }
    }
    return static_cast<int>(nearest);
}

int PathFinder::nearestSegmentIndexToPoint(Point point, Point* nearest, bool smooth) const {
    const std::vector<Point>& line = positions(smooth);
    int bestIndex = -1;
    float bestDistance = kFar;
    Point bestPoint;
    for (size_t index = 0; index + 1 < line.size(); ++index) {
        Point projected;
        const float distance = ccpSegmentDistanceProjected(point, line[index], line[index + 1], &projected);
        if (distance < bestDistance) {
            bestIndex = static_cast<int>(index);
            bestDistance = distance;
            bestPoint = projected;
        }
    }
    // Written even when the line has no segment; it is then a default point, so check the index
    // for -1 first.
    if (nearest) *nearest = bestPoint;
    return bestIndex;
}

// Finds the first crossed piece in path order, which need not be the one closest to `a`. Only
// neighbouring points are joined, not the last with the first, and `start` and `end` stay
// untouched when nothing is crossed.
bool PathFinder::segmentIntersectsWithSegmentOrigin(Point a, Point b, bool smooth, Point* start, Point* end) const {
    const std::vector<Point>& line = positions(smooth);
    const auto crossed =
        std::ranges::adjacent_find(line, [&](Point c, Point d) { return segmentIntersect(a, b, c, d); });
    if (crossed == line.end()) return false;
    if (start) *start = crossed[0];
    if (end) *end = crossed[1];
    return true;
}

bool PathFinder::pointIsInsidePath(Point point) const {
    return pointIsInsidePolygon(points_, point);
}

bool PathFinder::circleIntersectsPath(Point centre, float radius) const {
    return circleIntersectsPolygon(points_, centre, radius);
}

Rect PathFinder::boundingBox() const {
    if (points_.empty()) return {};
    const auto [low, high] = boundsOf(points_);
    return {low, {high.x - low.x, high.y - low.y}};
}

float PathFinder::getTotalPathLengthWhenClosed(bool closed, int fromIndex) const {
    if (fromIndex < 0 || fromIndex >= getSmoothPointCount()) return 0;
    // Starting from the last point makes the first addition the closing piece; starting from the
    // point itself makes it 0. With x = 0, 3 and 7 and index 1, the open length is 4 and the
    // closed one 8.
    Point previous = closed ? smoothPositions_.back() : smoothPositions_[fromIndex];
    float length = 0;
    for (Point position : std::span(smoothPositions_).subspan(fromIndex))
        length += position.distance(std::exchange(previous, position));
    return length;
}

bool PathFinder::isPopulatedBeforePointIndex(int index) const {
    return std::ranges::any_of(GameLogic::sharedLogic().getEnemies(), [&](const Ref<Enemy>& enemy) {
        // An enemy whose index equals the given one still counts as not having passed.
        return enemy->getPath() == this && enemy->getPathIndex() <= index;
    });
}

bool PathFinder::isPopulatedBeforePoint(Point point) const {
    return isPopulatedBeforePointIndex(nearestPointIndexToPoint(point));
}

bool PathFinder::hasCommonPointWithPath(PathFinder& other, bool record) {
    const std::vector<Point> common = Utils::intersectSetCCArray(points_, other.points_);
    if (common.empty()) return false;
    // Each path files the points under the other's name, so names must differ between lanes for
    // the records to stay apart. When nothing is shared, an earlier record remains.
    if (record) commonPoints_[other.name_] = other.commonPoints_[name_] = common;
    return true;
}

// The span looks into the stored record and must not be kept across another recording under that
// name.
std::span<const Point> PathFinder::getCommonPoints(const std::string& otherName) const {
    const auto common = commonPoints_.find(otherName);
    return common == commonPoints_.end() ? std::span<const Point>() : common->second;
}

// The tolerance is a square, not a circle: a point 4 off on both axes counts, though it is more
// than 5 units away.
bool PathFinder::overlapsWithPath(const PathFinder& other, int index) const {
    if (index < 0 || index >= getSmoothPointCount()) return false;
    return std::ranges::any_of(other.smoothPositions_, [own = smoothPositions_[index]](Point position) {
        return std::abs(position.x - own.x) <= kOverlapTolerance && std::abs(position.y - own.y) <= kOverlapTolerance;
    });
}

// The result points into the smoothed path and dangles once the path is smoothed again. Each step
// searches the whole other path, so the cost grows with the product of both lengths.
const LinePoint* PathFinder::nextCommonPointWithPath(const PathFinder& other, int fromIndex) const {
    for (int index = std::max(fromIndex, 0); index < getSmoothPointCount(); ++index)
        if (overlapsWithPath(other, index)) return &smoothPath_[index];
    return nullptr;
}

void PathFinder::drawPolygonWithLinePointArray(Renderer& renderer, std::span<const Point> points, bool closed) {
    constexpr Color4F kOutline{1, 1, 1, 1};
    for (size_t index = 1; index < points.size(); ++index)
        renderer.drawLine(points[index - 1], points[index], kOutline);
    // With two points the closing line would only repeat the one already drawn.
    if (closed && points.size() > 2) renderer.drawLine(points.back(), points.front(), kOutline);
}

}  // namespace ombrelast

#include "Classes/Model/HeroPlane/Airstrike.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"

namespace ombrelast {

namespace {

/// The lane's direction is measured over this much of it, to either side.
constexpr float kDirectionWindow = 20;
constexpr float kDiveLength = 100;

Rect borderRect() {
    const float margin = kAirstrikeMargin * typeDevice();
    const Size map = kMapSize * typeDevice();
    return {-margin, -margin, map.width + 2 * margin, map.height + 2 * margin};
}

/// Points back towards the lane's start, between the farthest points within the window on either side; the walk back
/// never takes the lane's first point. Zero where the window holds no neighbour.
Point directionAround(const std::vector<LinePoint>& points, int index) {
    const float window = kDirectionWindow * typeDevice();
    const float here = points[index].distanceToMothership;
    int back = index;
    for (int i = index; i > 0 && points[i].distanceToMothership - here < window; --i) back = i;
    int forward = index;
    for (int j = index; j < std::ssize(points) && here - points[j].distanceToMothership < window; ++j) forward = j;
    return points[back].position - points[forward].position;
}

/// In the order bottom, left, top, right. Each hit lies exactly on its border line.
std::vector<Point> borderIntersections(Point through, Point direction) {
    const Rect border = borderRect();
    const double dx = direction.x, dy = direction.y;
    std::vector<Point> hits;
    for (const Point corner : {border.origin, Point(border.maxX(), border.maxY())}) {
        if (dy != 0) hits.emplace_back(through.x + (corner.y - through.y) * dx / dy, corner.y);
        if (dx != 0) hits.emplace_back(corner.x, through.y + (corner.x - through.x) * dy / dx);
    }
    std::erase_if(hits, [](Point hit) { return !isValidBorderIntersection(hit); });
    return hits;
}

Point clampedBetween(Point point, Point a, Point b) {
    return {std::clamp(point.x, std::min(a.x, b.x), std::max(a.x, b.x)),
            std::clamp(point.y, std::min(a.y, b.y), std::max(a.y, b.y))};
}

/// How far from `start` the line enters and leaves the range's ellipse. Twice its closest approach when it misses.
std::pair<float, float> cutEllipse(Point start, Point heading, Point centre, double range) {
    // Stretched upwards, the ellipse is a circle.
    const double x = start.x - centre.x, y = (start.y - centre.y) / kRangeAspect;
    const double dx = heading.x, dy = heading.y / kRangeAspect;
    const double pace = dx * dx + dy * dy;
    const double middle = -(x * dx + y * dy) / pace;
    const double aside = x * dy - y * dx;
    const double half = std::sqrt(std::max(range * range * pace - aside * aside, 0.0)) / pace;
    return {static_cast<float>(middle - half), static_cast<float>(middle + half)};
}

}  // namespace

bool isValidBorderIntersection(Point point) {
    const Rect border = borderRect();
    if (point == Point()) return false;
    return (point.x > border.minX() && point.x < border.maxX()) || (point.y > border.minY() && point.y < border.maxY());
}

std::optional<AirstrikeTrajectory> trajectoryAlongPath(const PathFinder& path, int index) {
    if (index < 0 || index >= path.getSmoothPointCount()) return {};
    const Point pathPoint = path.getSmoothPathPointAtIndex(index);
    const std::vector<Point> hits = borderIntersections(pathPoint, directionAround(path.getSmoothPath(), index));
    const auto exit = std::ranges::find_if(hits, [&](Point hit) { return hit != hits.front(); });
    if (exit == hits.end()) return {};
    return AirstrikeTrajectory{pathPoint, hits.front(), *exit};
}

AirstrikeCourse planAirstrike(Point start, Point end, Point target, float range, float gunRange) {
    const Point heading = (end - start).normalized();
    const Point centre = clampedBetween(target - heading * gunRange, start + heading * range, end + heading * range);
    const auto [near, far] = cutEllipse(start, heading, centre, range);
    const auto after = [&](float length) { return clampedBetween(start + heading * length, start, end); };
    const float dive = kDiveLength * typeDevice();
    return {start, after(near - dive), after(near), after(far), after(far + dive), end};
}

}  // namespace ombrelast

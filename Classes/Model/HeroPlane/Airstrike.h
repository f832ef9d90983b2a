#pragma once

#include <optional>
#include "Classes/Model/Battle/PathFinder.h"

namespace ombrelast {

// The geometry of a plane's run: a straight line across the whole map, parallel to a lane.

/// Runs begin and end this far outside the map, at a device scale of 1.
inline constexpr float kAirstrikeMargin = 170;

/// The line that touches a lane at `pathPoint`, from border to border.
struct AirstrikeTrajectory {
    Point pathPoint;
    Point entry;
    Point exit;
};

/// The points that a run passes, in order.
struct AirstrikeCourse {
    Point start;
    Point diveStart;
    Point strafeStart;
    Point strafeEnd;
    Point climbEnd;
    Point end;
};

/// For a point on one of the four border lines: whether it lies between that line's corners.
bool isValidBorderIntersection(Point point);
/// Along the lane at that smoothed point. Nothing when the lane has no direction there, or the line misses the map.
std::optional<AirstrikeTrajectory> trajectoryAlongPath(const PathFinder& path, int index);
/// The plane strafes within `range` of the point from which guns of `gunRange` hit `target`.
AirstrikeCourse planAirstrike(Point start, Point end, Point target, float range, float gunRange);

}  // namespace ombrelast

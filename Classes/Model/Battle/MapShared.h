#pragma once

// Questions about the level's water and lanes, and the drawing order of what stands on the map.

#include "Classes/Model/Battle/PathFinder.h"

namespace ombrelast::MapShared {

/// Of units, towers, building spots and the mothership.
inline constexpr int kUnitLayer = 6;
inline constexpr int kZOrdersPerLayer = 1536000;

/// The middle of the layer's band of z orders.
constexpr int calculateZOrderWithLayer(int layer) {
    return layer * kZOrdersPerLayer + kZOrdersPerLayer / 2;
}
/// Within a layer, what stands lower on the map is drawn in front.
int calculateZOrderWithLayer(int layer, float y);

// A level without such areas is all water, and all deep.
bool pointIsInsideWaterAreas(Point point);
bool pointIsInsideDeepWaterAreas(Point point);
bool circleIntersectsLandAreas(Point centre, float radius);
/// Whether the segment crosses an edge of the deep water; also true when the level has none.
bool segmentIntersectsDeepWaterAreasWithSegmentOrigin(Point a, Point b);

/// What a search found: a lane's smoothed point, or the closest point on an area's edge. False when it found nothing.
struct PathSpot {
    Ref<PathFinder> path;
    /// Of the point, or of the edge.
    int index = -1;
    Point point;

    explicit operator bool() const { return index >= 0; }
};

/// The first lane is always a candidate, the others only when they are farther away than `minimumDistance`.
PathSpot nearestEnemyPathPointToPoint(Point point, const Paths& excluded = {}, float minimumDistance = 0);
/// Each area offers its nearest edge, and the edge whose first end is nearest wins.
PathSpot nearestAreaSegmentToPoint(Point point, const Paths& areas);
PathSpot nearestWaterSegmentToPoint(Point point);
PathSpot nearestDeepWaterSegmentToPoint(Point point);

}  // namespace ombrelast::MapShared

#pragma once

#include <map>
#include <span>

#include "Classes/Prelude.h"

namespace ombrelast {

class PathFinder;
using Paths = std::vector<Ref<PathFinder>>;

/// One point of a smoothed path.
struct LinePoint {
    Point position;
    /// The length that is left along the lane, and along the lanes on which it continues.
    float distanceToMothership = 0;
};

enum class PathFinderType {
    Open = 0,
    Loop = 1,
    NPCLoop = 2,  ///< runs in over its first two points, then circles through the third
};

/// A line or an area of the level: an enemy lane, a loop that hired units walk, or a polygon of water. It keeps the
/// points it was given and a smoothed copy, along which units steer by index. After changing the points, smooth again.
///
/// Where a query takes `smooth`, false means the given points.
class PathFinder : public Object {
public:
    static Ref<PathFinder> create() { return make<PathFinder>(); }
    static Ref<PathFinder> createWithName(std::string name);

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    PathFinderType getType() const { return type_; }
    void setType(PathFinderType type) { type_ = type; }

    // Building

    void addPointWithPosition(Point position) { points_.push_back(position); }
    /// `offsets` is an array of point texts.
    void addPointsFromOffsets(const Value& offsets, Point origin);
    void removePoint(Point position);
    void removePointAtIndex(int index);
    void removeLastPoint();
    /// The smoothed ones too.
    void removeAllPoints();

    /// Rounds every corner with 11 points, so n points become 11 n - 20. Fewer than two become none.
    void calculateSmoothLinePoints();
    /// Closes the path into a loop and smooths it.
    void calculateCirclePath();
    /// Call it once all the level's lanes exist. A teleport that leads nowhere, or round in a circle, is reported and
    /// switched off.
    void calculateDistancesToMothership();

    // Points

    const std::vector<Point>& getPoint() const { return points_; }
    const std::vector<LinePoint>& getSmoothPath() const { return smoothPath_; }
    /// The positions of the smoothed points.
    const std::vector<Point>& getSmoothPathCArray() const { return smoothPositions_; }
    int getSmoothPointCount() const { return static_cast<int>(smoothPath_.size()); }
    /// The origin for an index outside the path.
    Point getSmoothPathPointAtIndex(int index) const;
    /// 0 for an index outside the path.
    float distanceToMothershipAtIndex(int index) const;

    // Geometry. Of equally near points or segments the first wins.

    /// -1 when there are no points.
    int nearestPointIndexToPoint(Point point, bool smooth = true) const;
    /// Segment i runs from point i to point i + 1; -1 when there is none. `nearest` receives its closest point.
    int nearestSegmentIndexToPoint(Point point, Point* nearest = nullptr, bool smooth = true) const;
    /// Whether the segment from `a` to `b` crosses the path. `start` and `end` receive the first piece crossed.
    bool segmentIntersectsWithSegmentOrigin(Point a, Point b, bool smooth = true, Point* start = nullptr,
                                            Point* end = nullptr) const;
    /// Both take the given points as a polygon.
    bool pointIsInsidePath(Point point) const;
    bool circleIntersectsPath(Point centre, float radius) const;
    /// Around the given points.
    Rect boundingBox() const;
    /// From that smoothed point to the last and, when closed, back to it.
    float getTotalPathLengthWhenClosed(bool closed, int fromIndex = 0) const;

    // Traffic

    /// Whether an enemy sails this path and has not passed that smoothed point.
    bool isPopulatedBeforePointIndex(int index) const;
    bool isPopulatedBeforePoint(Point point) const;
    bool isPopulated() const { return isPopulatedBeforePointIndex(0); }

    // Crossings

    /// Whether the two were given the very same point. With `record`, both remember all such points.
    bool hasCommonPointWithPath(PathFinder& other, bool record);
    std::span<const Point> getCommonPoints(const std::string& otherName) const;
    std::vector<Weak<PathFinder>>& getPathsWithCommonPoints() { return pathsWithCommonPoints_; }
    /// Whether that smoothed point lies within 4 units, on both axes, of a smoothed point of the other path.
    bool overlapsWithPath(const PathFinder& other, int index) const;
    /// The first such point from the index on, or null.
    const LinePoint* nextCommonPointWithPath(const PathFinder& other, int fromIndex) const;

    // Outlines, for looking at a level's geometry.
    static void drawPolygonWithLinePointArray(Renderer& renderer, std::span<const Point> points, bool closed = false);
    static void drawClosedPolygonWithLinePointArray(Renderer& renderer, std::span<const Point> points) {
        drawPolygonWithLinePointArray(renderer, points, true);
    }

    /// A teleporting lane continues on the lane named `teleportedPath`.
    bool isTeleport = false;
    std::string teleportedPath;
    /// How long the passage takes: seconds, for a unit of speed 10.
    float delay = 0;

private:
    const std::vector<Point>& positions(bool smooth) const { return smooth ? smoothPositions_ : points_; }
    void setSmoothPositions(std::vector<Point> positions);
    int nearestSmoothPointIndex(Point point) const;
    float distanceBeyondEnd();

    std::string name_;
    PathFinderType type_ = PathFinderType::Open;
    std::vector<Point> points_;
    std::vector<LinePoint> smoothPath_;
    std::vector<Point> smoothPositions_;
    /// The corners of the box around each run of smoothed points, so that a search can pass over whole runs.
    std::vector<std::pair<Point, Point>> runBounds_;
    std::vector<Weak<PathFinder>> pathsWithCommonPoints_;
    std::map<std::string, std::vector<Point>> commonPoints_;
    bool measuring_ = false;
};

}  // namespace ombrelast

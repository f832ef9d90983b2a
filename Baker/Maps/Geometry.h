#pragma once

#include <vector>

#include "Baker/Graphics/Drawing.h"

// Plane geometry in map coordinates, where y points up.
namespace baker {

inline constexpr double kMapWidth = 1024;
inline constexpr double kMapHeight = 768;

using Polyline = std::vector<Point>;

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
inline Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
inline Point operator*(Point a, double factor) {
    return {a.x * factor, a.y * factor};
}
inline double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
double length(Point vector);
Point unit(Point vector);
/// Whether the point is at least `margin` inside every edge of the map; a negative margin reaches beyond them.
bool isOnMap(Point point, double margin = 0);

struct Ellipse {
    /// Roughly the distance to the rim: positive inside, negative outside.
    double inset(Point point) const;
    /// `turns` runs from 0 to 1 once round, anticlockwise.
    Point rim(double turns) const;
    Polyline outline(int corners) const;

    Point centre;
    Point radii;
    double degrees = 0;  // anticlockwise
};

double distanceTo(const Polyline& line, Point point);
/// Even-odd, as the game tests its areas, so a polygon inside another is a hole.
bool encloses(const std::vector<Polyline>& polygons, Point point);
/// A smooth curve through the points, in equal steps of about `step`.
Polyline curveThrough(const Polyline& points, double step);
/// The line moved `distance` to its left.
Polyline shiftedSideways(const Polyline& line, double distance);
/// The ring without the corners that lie within `tolerance` of what remains.
Polyline simplified(const Polyline& ring, double tolerance);

}  // namespace baker

/*
 * Works out distances, outlines, smooth curves and simplified rings from plain points. Distances
 * to a line are compared as squares, with one root at the end, and small floors under divisors let
 * vectors without length through. Lines are open; rings run on from the last corner to the first
 * without repeating it.
 */
#include "Baker/Maps/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace baker {
namespace {

Point rotated(Point vector, double degrees) {
    if (degrees == 0) return vector;
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

double squaredDistanceToSegment(Point a, Point b, Point point) {
    const Point along = b - a;
    // The clamp keeps the nearest place on the segment; if the segment has no length, that place
    // is a.
    const double share = std::clamp(dot(point - a, along) / std::max(dot(along, along), 1e-9), 0.0, 1.0);
    const Point away = point - (a + along * share);
    return dot(away, away);
}

Polyline resampled(const Polyline& line, double step) {
    std::vector<double> travelled{0};
    for (std::size_t i = 1; i < line.size(); ++i) travelled.push_back(travelled.back() + length(line[i] - line[i - 1]));
    // The step bends to fit the length: 50 at a step of 6 gives 8 steps of 6.25, and both ends
    // stay exact. The line needs at least one point.
    const int steps = std::max(1, static_cast<int>(std::lround(travelled.back() / step)));
    Polyline result{line.front()};
    std::size_t next = 1;
    for (int i = 1; i < steps; ++i) {
        const double wanted = travelled.back() * i / steps;
        while (travelled[next] < wanted) ++next;
        // travelled[next - 1] is below wanted and travelled[next] is not, so points that coincide
        // cannot make the divisor zero.
        const double share = (wanted - travelled[next - 1]) / (travelled[next] - travelled[next - 1]);
        result.push_back(line[next - 1] + (line[next] - line[next - 1]) * share);
    }
    result.push_back(line.back());
    return result;
}

/// Douglas-Peucker between two corners; `last` may be one past the end, which is the first corner again.
void keepCorners(const Polyline& ring, std::size_t first, std::size_t last, double tolerance, Polyline& kept) {
    std::size_t farthest = first;
    double worst = tolerance * tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double error = squaredDistanceToSegment(ring[first], ring[last % ring.size()], ring[i]);
        if (error > worst) {
            worst = error;
            farthest = i;
        }
    }
    // Only the first corner is kept, as the last belongs to the next stretch; thus no corner comes
    // twice.
    if (farthest == first) return kept.push_back(ring[first]);
    keepCorners(ring, first, farthest, tolerance, kept);
    keepCorners(ring, farthest, last, tolerance, kept);
}

}  // namespace

double length(Point vector) {
    return std::sqrt(dot(vector, vector));
}

Point unit(Point vector) {
    return vector * (1 / std::max(length(vector), 1e-9));
}

bool isOnMap(Point point, double margin) {
    return point.x >= margin && point.y >= margin && point.x <= kMapWidth - margin && point.y <= kMapHeight - margin;
}

// Reach is 1 on the rim, and its gap to 1 divided by its steepness gives a distance. With radii 58
// and 22, the point 29 along the long axis has a reach of 0.5 and gets 29. At the centre the slope
// is 0 and the smaller radius is the answer.
double Ellipse::inset(Point point) const {
    const Point local = rotated(point - centre, -degrees);
    const double reach = length({local.x / radii.x, local.y / radii.y});
    const double slope = length({local.x / (radii.x * radii.x), local.y / (radii.y * radii.y)});
    return slope > 0 ? (1 - reach) * reach / slope : std::min(radii.x, radii.y);
}

Point Ellipse::rim(double turns) const {
    const Point direction = rotated({1, 0}, turns * 360);
    return centre + rotated({direction.x * radii.x, direction.y * radii.y}, degrees);
}

Polyline Ellipse::outline(int corners) const {
    Polyline result;
    for (int i = 0; i < corners; ++i) result.push_back(rim(static_cast<double>(i) / corners));
    return result;
}

double distanceTo(const Polyline& line, Point point) {
    double nearest = std::numeric_limits<double>::max();
    // A line of fewer than two points has no segment and counts as immensely far away.
    for (std::size_t i = 1; i < line.size(); ++i) {
        nearest = std::min(nearest, squaredDistanceToSegment(line[i - 1], line[i], point));
    }
    return std::sqrt(nearest);
}

bool encloses(const std::vector<Polyline>& polygons, Point point) {
    bool inside = false;
    for (const Polyline& polygon : polygons) {
        Point a = polygon.back();
        for (const Point b : polygon) {
            // Counts the edges crossed to the right of the point. A level edge fails the first
            // test, so the division does not meet zero, and a boundary that passes through the
            // point's height at a corner counts once.
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
                inside = !inside;
            }
            a = b;
        }
    }
    return inside;
}

Polyline curveThrough(const Polyline& points, double step) {
    constexpr int kPieces = 16;
    constexpr double kHandle = 0.35;  // of a span's length; about what makes a circle of evenly spaced points
    // The mean of the directions on both sides; an end has just one, as the other stays zero.
    const auto heading = [&](std::size_t i) {
        const Point before = i > 0 ? unit(points[i] - points[i - 1]) : Point{};
        const Point after = i + 1 < points.size() ? unit(points[i + 1] - points[i]) : Point{};
        return unit(before + after);
    };
    Polyline curve{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point a = points[i - 1], d = points[i];
        const double handle = length(d - a) * kHandle;
        const Point b = a + heading(i - 1) * handle, c = d - heading(i) * handle;
        for (int piece = 1; piece <= kPieces; ++piece) {
            const double t = static_cast<double>(piece) / kPieces, s = 1 - t;
            curve.push_back(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
        }
    }
    return resampled(curve, step);
}

Polyline shiftedSideways(const Polyline& line, double distance) {
    Polyline result;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The direction runs between the two neighbours, or from the point itself at an end. A
        // line running east has (0, 1) as its left, so a positive distance moves it north.
        const Point along = unit(line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0]);
        result.push_back(line[i] + Point{-along.y, along.x} * distance);
    }
    return result;
}

Polyline simplified(const Polyline& ring, double tolerance) {
    Polyline kept;
    // Corner 0 and the one halfway round stay whatever the tolerance, so each half has two ends to
    // measure against. The ring must not be empty.
    keepCorners(ring, 0, ring.size() / 2, tolerance, kept);
    keepCorners(ring, ring.size() / 2, ring.size(), tolerance, kept);
    return kept;
}

}  // namespace baker

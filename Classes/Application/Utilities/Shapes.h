#pragma once

// The geometry that battles and layouts need beyond the engine's own.

#include <span>

#include "Classes/Prelude.h"

namespace ombrelast {

/// The size of every level's map at a device scale of 1.
inline constexpr Size kMapSize{1024, 768};

struct CCCircle {
    Point center;
    float radius = 0;
};

struct CCLine {
    Point start;
    Point end;
};

constexpr CCCircle CCCircleMake(Point center, float radius) {
    return {center, radius};
}
/// The boundary counts as inside.
constexpr bool CCCircleContainsPoint(const CCCircle& circle, Point point) {
    return circle.center.distanceSquared(point) <= circle.radius * circle.radius;
}
constexpr CCLine CCLineMake(Point start, Point end) {
    return {start, end};
}
inline float CCLineLength(const CCLine& line) {
    return line.start.distance(line.end);
}

/// By the even-odd rule; the last corner is joined to the first.
bool pointIsInsidePolygon(std::span<const Point> polygon, Point point);
/// True when the circle is not wholly inside the polygon, judged by a diamond of samples. Without a positive radius
/// only the centre is tested.
bool circleIntersectsPolygon(std::span<const Point> polygon, Point center, float radius);

/// The distance from `point` to the segment; `nearest` receives the segment's closest point.
float ccpSegmentDistanceProjected(Point point, Point start, Point end, Point* nearest = nullptr);
inline float ccpSegmentDistance(Point point, Point start, Point end) {
    return ccpSegmentDistanceProjected(point, start, end);
}

/// The nearest point of the level's map. A coordinate that is not a number becomes 0.
[[nodiscard]] Point restrictPositionToMap(Point position);

/// Grown about its centre by `width` and `height` in all.
Rect CCRectInflate(const Rect& rect, float width, float height);
void CCRectInflateInplace(Rect& rect, float width, float height);
constexpr bool CCPointEqualToPoint(Point a, Point b) {
    return a == b;
}

/// A filled fan with one colour for each point.
void ccDrawColoredPoly(Renderer& renderer, std::span<const Point> points, std::span<const Color4F> colors);

namespace Utils {

constexpr bool ccpEqual(Point a, Point b) {
    return a == b;
}
constexpr bool CCRectEqual(const Rect& a, const Rect& b) {
    return a == b;
}

/// Mirrors the vector at a surface with that normal, keeping its length. A zero normal changes nothing.
Point reflectVectorNormal(Point vector, Point normal);
/// The vector's angle in degrees, plus 180.
float angleWithVector(Point vector);

// Edges count as inside.
constexpr bool CCRectContainsPoint(const Rect& rect, Point point) {
    return rect.containsPoint(point);
}
constexpr bool CCRectIntersectsRect(const Rect& a, const Rect& b) {
    return a.intersectsRect(b);
}
bool CCRectContainsRect(const Rect& outer, const Rect& inner);
/// Has no extent on an axis where the two do not overlap.
Rect CCRectIntersection(const Rect& a, const Rect& b);
Rect CCEdgeInsetsInsetRect(const Rect& rect, float top, float left, float bottom, float right);

/// Half the content size; the origin for null.
Point getContentSizeCenter(const Node* node);
inline float getContentSizeCenterX(const Node* node) {
    return getContentSizeCenter(node).x;
}
inline float getContentSizeCenterY(const Node* node) {
    return getContentSizeCenter(node).y;
}

/// Where the node's point at `anchor` lies in its parent, rotation aside; the origin for null.
Point getAnchoredPosition(const Node* node, Point anchor);
inline Point anchoredPosition(const Node* node, Point anchor) {
    return getAnchoredPosition(node, anchor);
}
/// The node's centre in its parent.
inline Point getUnanchoredPosition(const Node* node) {
    return getAnchoredPosition(node, {0.5f, 0.5f});
}

/// Makes a menu item at least `size` times the device scale wide and high, with its two pictures in the middle.
void increaseHitAreaSize(Node* item, float size);

}  // namespace Utils
}  // namespace ombrelast

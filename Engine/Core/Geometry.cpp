/*
 * Maps boxes, inverts affine maps, crosses lines and evaluates cubic curves.
 */
#include "Engine/Core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::apply(const Rect& rect) const {
    const Point corner = apply(rect.origin);
    // The box's two edges as mapped vectors: negative parts shift the corner, absolute parts add
    // up to the size. A quarter turn of a 4 by 2 box at the origin gives across (0, 4) and up (-2,
    // 0), so the result starts at (-2, 0) and is 2 by 4.
    const Point across{a * rect.size.width, b * rect.size.width};
    const Point up{c * rect.size.height, d * rect.size.height};
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverted() const {
    constexpr float kFarAway = -1e9f;
    const float inverse = 1 / (a * d - b * c);
    // Division by a zero determinant gives infinity or NaN, and both end here.
    if (!std::isfinite(inverse)) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {
        d * inverse, -b * inverse, -c * inverse, a * inverse, (c * ty - d * tx) * inverse, (b * tx - a * ty) * inverse};
}

bool lineIntersect(Point a, Point b, Point c, Point d, float& s, float& t) {
    // For (0,0)-(2,2) and (0,2)-(2,0) this is -8, and s and t are both -4 / -8 = 0.5. When it is
    // 0, s and t stay untouched.
    const float slant = (b - a).cross(d - c);
    if (slant == 0) return false;
    s = (c - a).cross(d - c) / slant;
    t = (c - a).cross(b - a) / slant;
    return true;
}

bool segmentIntersect(Point a, Point b, Point c, Point d) {
    float s = 0;
    float t = 0;
    // The bounds are inclusive, so segments that cross at an endpoint count.
    return lineIntersect(a, b, c, d, s, t) && s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

Point cardinalSplineAt(Point p0, Point p1, Point p2, Point p3, float tension, float t) {
    // The same cubic as a Bezier curve whose handles are a third of the tangents.
    const float handle = (1 - tension) / 6;
    return bezierAt(p1, p1 + (p2 - p0) * handle, p2 - (p3 - p1) * handle, p2, t);
}

Point bezierAt(Point start, Point control1, Point control2, Point end, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

}  // namespace engine

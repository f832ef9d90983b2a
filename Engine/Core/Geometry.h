#pragma once

#include <cmath>
#include <numbers>

// Points, sizes and rectangles in design units. y is up; vector angles are counter-clockwise radians.

namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

/// A place or a vector. Its constructor takes any mix of number types.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    template <class X, class Y>
    constexpr Point(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    /// The unit vector at `radians`.
    static Point forAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr Point& operator*=(float factor) { return *this = *this * factor; }

    constexpr float dot(Point other) const { return x * other.x + y * other.y; }
    constexpr float cross(Point other) const { return x * other.y - y * other.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    constexpr float distanceSquared(Point other) const { return (*this - other).lengthSquared(); }
    float distance(Point other) const { return (*this - other).length(); }
    float angle() const { return std::atan2(y, x); }
    /// The signed angle from this vector to `other`, in -pi..pi.
    float angleTo(Point other) const { return std::atan2(cross(other), dot(other)); }
    /// The zero vector stays zero.
    Point normalized() const {
        const float size = length();
        return size > 0 ? *this / size : Point();
    }
    /// Turned a quarter counter-clockwise.
    constexpr Point perpendicular() const { return {-y, x}; }
    Point rotated(float radians, Point pivot = {0, 0}) const {
        const Point arm = *this - pivot;
        return pivot + arm * std::cos(radians) + arm.perpendicular() * std::sin(radians);
    }
    constexpr Point lerp(Point other, float t) const { return *this * (1 - t) + other * t; }
    constexpr Point midpoint(Point other) const { return lerp(other, 0.5f); }
    /// Multiplied axis by axis.
    constexpr Point scaled(Point factors) const { return {x * factors.x, y * factors.y}; }
};

constexpr Point operator*(float factor, Point point) {
    return point * factor;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W width, H height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }

    /// The point at the given fractions of the width and the height.
    constexpr Point at(float x, float y) const { return {width * x, height * y}; }
    constexpr Point center() const { return at(0.5f, 0.5f); }
};

/// `origin` is the lower left corner. Edges count as inside.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size) : origin(origin), size(size) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return {midX(), midY()}; }

    constexpr bool containsPoint(Point point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersectsRect(const Rect& other) const {
        return maxX() >= other.minX() && other.maxX() >= minX() && maxY() >= other.minY() && other.maxY() >= minY();
    }
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first and then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// A map that squeezes the plane flat has no inverse; the result then sends every point far off any screen.
    Transform inverted() const;
};

/// Where the lines AB and CD cross: at A + s (B - A) and C + t (D - C). False when they are parallel or one of them
/// has no length.
bool lineIntersect(Point a, Point b, Point c, Point d, float& s, float& t);
bool segmentIntersect(Point a, Point b, Point c, Point d);

/// The point at `t` (0..1) between `p1` and `p2` on the cardinal spline through the four points. A tension of 0 gives
/// the Catmull-Rom curve.
Point cardinalSplineAt(Point p0, Point p1, Point p2, Point p3, float tension, float t);
Point bezierAt(Point start, Point control1, Point control2, Point end, float t);

}  // namespace engine

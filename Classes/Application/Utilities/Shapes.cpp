/*
 * Tests points, circles and rectangles against one another and works out positions inside nodes.
 * The circle test is a series of point-in-polygon tests, and the node helpers build on
 * getContentSizeCenter. Functions that deal in map or touch sizes multiply by typeDevice, so they
 * share its cached scale. Apart from that scale nothing is remembered between calls.
 */
#include "Classes/Application/Utilities/Shapes.h"

#include <algorithm>
#include <limits>

#include "Classes/Application/Utilities/Resources.h"

namespace ombrelast {

bool pointIsInsidePolygon(std::span<const Point> polygon, Point point) {
    bool inside = false;
    // With no corners `previous` wraps to a huge value, but the loop body never runs and the
    // answer is false.
    for (size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
        const Point a = polygon[i];
        const Point b = polygon[previous];
        // A corner exactly at the point's height counts as not above it, so two edges meeting
        // there are not both counted when the outline passes through. It also means a.y and b.y
        // differ, which keeps the division below from being by zero.
        const bool spansHeight = (a.y > point.y) != (b.y > point.y);
        // Counts edges to the right of the point. In a square from (0, 0) to (4, 4), the point (2,
        // 2) passes just the edge at x = 4, so one flip leaves it inside.
        if (spansHeight && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

bool circleIntersectsPolygon(std::span<const Point> polygon, Point center, float radius) {
    const float step = radius / 4;
    // A step of 0 would never move the loops below forward.
    if (!std::isnormal(step) || step < 0) return !pointIsInsidePolygon(polygon, center);

    for (float dx = -radius; dx <= radius; dx += step) {
        for (float dy = -radius; dy <= radius; dy += step) {
            // Keeps the samples within the circle: for radius 8 the step is 2, and (4, 4) is
            // tested while (6, 4) is skipped.
            if (std::abs(dx) + std::abs(dy) > radius) continue;
            if (!pointIsInsidePolygon(polygon, center + Point(dx, dy))) return true;
        }
    }
    return false;
}

float ccpSegmentDistanceProjected(Point point, Point start, Point end, Point* nearest) {
    const Point direction = end - start;
    const float along = direction.dot(point - start);
    const float whole = direction.lengthSquared();
    // `along` and `whole` both carry a factor of the segment's length, so their ratio is the
    // fraction travelled. From (0, 0) to (10, 0) with the point (4, 3), 40 / 100 gives (4, 0). A
    // segment of no length has `along` 0 and takes `start`, before any division.
    const Point closest = along <= 0 ? start : along >= whole ? end : start + direction * (along / whole);
    if (nearest) *nearest = closest;
    return point.distance(closest);
}

Point restrictPositionToMap(Point position) {
    const auto restrict = [](float value, float limit) { return value > 0 ? std::min(value, limit) : 0; };
    const Size map = kMapSize * typeDevice();
    return {restrict(position.x, map.width), restrict(position.y, map.height)};
}

Rect CCRectInflate(const Rect& rect, float width, float height) {
    return {rect.origin - Point(width, height) / 2, {rect.size.width + width, rect.size.height + height}};
}

void CCRectInflateInplace(Rect& rect, float width, float height) {
    rect = CCRectInflate(rect, width, height);
}

void ccDrawColoredPoly(Renderer& renderer, std::span<const Point> points, std::span<const Color4F> colors) {
    std::vector<ColorVertex> fan;
    // Surplus points or colours are dropped, so the shorter list sets the size of the fan.
    for (size_t i = 0; i < std::min(points.size(), colors.size()); ++i) fan.push_back({points[i], colors[i]});
    renderer.drawTriangleFan(fan);
}

namespace Utils {

Point reflectVectorNormal(Point vector, Point normal) {
    if (vector.length() <= std::numeric_limits<float>::epsilon()) return vector;
    const Point unitNormal = normal.normalized();
    // Takes away the part along the normal twice: (3, -4) against the normal (0, 2) has a dot
    // product of -4 and becomes (3, 4).
    return vector - unitNormal * (2 * vector.dot(unitNormal));
}

float angleWithVector(Point vector) {
    return toDegrees(vector.angle()) + 180;
}

bool CCRectContainsRect(const Rect& outer, const Rect& inner) {
    return outer.containsPoint(inner.origin) && outer.containsPoint({inner.maxX(), inner.maxY()});
}

Rect CCRectIntersection(const Rect& a, const Rect& b) {
    const Point start(std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY()));
    const Point end(std::min(a.maxX(), b.maxX()), std::min(a.maxY(), b.maxY()));
    // Without the lower bound of 0, spans 0 to 4 and 6 to 9 would give a width of -2.
    return {start, {std::max(end.x - start.x, 0.0f), std::max(end.y - start.y, 0.0f)}};
}

Rect CCEdgeInsetsInsetRect(const Rect& rect, float top, float left, float bottom, float right) {
    // The origin is the lower left corner, so `left` and `bottom` move it, while `right` and `top`
    // only shorten the sides.
    return {rect.origin + Point(left, bottom), {rect.size.width - left - right, rect.size.height - top - bottom}};
}

Point getContentSizeCenter(const Node* node) {
    return node ? node->getContentSize().center() : Point();
}

Point getAnchoredPosition(const Node* node, Point anchor) {
    if (!node) return {};
    const Point extent = node->getContentSize().at(node->getScaleX(), node->getScaleY());
    return node->getPosition() + (anchor - node->getAnchorPoint()).scaled(extent);
}

void increaseHitAreaSize(Node* item, float size) {
    if (!item) return;
    const float least = size * typeDevice();
    const Size content = item->getContentSize();
    // The size only grows. It must be set before the pictures are placed, because their position
    // is read from the new content size.
    item->setContentSize({std::max(content.width, least), std::max(content.height, least)});

    constexpr int kPictures = 2;  // normal and pressed
    for (int i = 0; i < std::min(item->getChildrenCount(), kPictures); ++i) {
        Node& picture = *item->getChildren()[i];
        picture.setPosition(getContentSizeCenter(item));
        picture.setAnchorPoint({0.5f, 0.5f});
    }
}

}  // namespace Utils
}  // namespace ombrelast

// The renderer's untextured shapes. All come down to triangles, so that any run of them is one GL call.

#include "Engine/Render/Renderer.h"

namespace engine {

// Each position is taken to window units here, with the transform current at this moment, so
// shapes from different nodes can share one batch.
void Renderer::addPlainTriangle(const ColorVertex& a, const ColorVertex& b, const ColorVertex& c) {
    if (!rasterising_) return;
    // Asked before the pushes, because it answers the index that the first of them will get.
    const unsigned first = beginShape(0, kBlendStraightAlpha, 3);
    for (const ColorVertex* vertex : {&a, &b, &c}) {
        vertices_.push_back({getTransform().apply(vertex->position), {}, toBytes(vertex->color)});
    }
    addTriangle(first, first + 1, first + 2);
}

void Renderer::drawTriangleStrip(std::span<const ColorVertex> vertices) {
    for (std::size_t i = 2; i < vertices.size(); ++i) addPlainTriangle(vertices[i - 2], vertices[i - 1], vertices[i]);
}

void Renderer::drawTriangleFan(std::span<const ColorVertex> vertices) {
    for (std::size_t i = 2; i < vertices.size(); ++i) addPlainTriangle(vertices[0], vertices[i - 1], vertices[i]);
}

// A fan round the first point, which is why the shape has to be convex: five points give the
// triangles 0 1 2, 0 2 3 and 0 3 4.
void Renderer::fillPolygon(std::span<const Point> points, Color4F color) {
    if (color.a <= 0) return;
    for (std::size_t i = 2; i < points.size(); ++i) {
        addPlainTriangle({points[0], color}, {points[i - 1], color}, {points[i], color});
    }
}

void Renderer::fillRect(const Rect& rect, Color4F color) {
    const Point corners[] = {
        rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
    fillPolygon(corners, color);
}

// A rectangle with flat ends that stop at the two points. From (0,0) to (10,0) at width 2 the
// corners lie 1 above and 1 below the line, 10 apart.
void Renderer::drawLine(Point from, Point to, Color4F color, float width) {
    const Point side = (to - from).normalized().perpendicular() * (width / 2);
    const Point corners[] = {from - side, to - side, to + side, from + side};
    fillPolygon(corners, color);
}

void Renderer::drawPolygon(std::span<const Point> points, bool closed, Color4F color, float width) {
    for (std::size_t i = 1; i < points.size(); ++i) drawLine(points[i - 1], points[i], color, width);
    // With two points the closing line would run over the first one again, and a translucent
    // colour would show twice.
    if (closed && points.size() > 2) drawLine(points.back(), points.front(), color, width);
}

void Renderer::drawEllipse(Point center, Size radii, int segments, Color4F color, float width) {
    const auto rim = [&](int step) {
        // Step `segments` is a full turn, so the last line ends where the first began. Without
        // segments the loop never runs, and nothing is divided by zero.
        const Point direction = Point::forAngle(2 * kPi * static_cast<float>(step) / static_cast<float>(segments));
        return center + radii.at(direction.x, direction.y);
    };
    for (int i = 0; i < segments; ++i) drawLine(rim(i), rim(i + 1), color, width);
}

}  // namespace engine

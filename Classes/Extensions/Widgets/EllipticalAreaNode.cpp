/*
 * Draws a flat disc or a curved band out of triangles. setUpRangeNode and setCenter store the
 * corners in polygon_ and ask for a redraw; the next draw() then lets redraw() work out an offset
 * for each corner, add the fill and lay an outline or a narrow fringe over the edges. outerCount_
 * and fullCircle_ tell these steps which corners to fade, so they have to change together with
 * polygon_.
 */
#include "Classes/Extensions/Widgets/EllipticalAreaNode.h"

namespace ombrelast {
namespace {

constexpr int kDiscVertexCount = 96;
constexpr float kFringeWidth = 0.5f;

/// Where the ray at `radians` from the centre meets the ellipse.
Point pointOnEllipse(Point centre, float radiusX, float radiusY, float radians) {
    const Point direction = Point::forAngle(radians);
    // For radii 100 and 50, straight up gives a divisor of 100 and so 5000 / 100 = 50; to the
    // right it is 50, which gives 100. With a zero radius the divisor can be zero, and the centre
    // is taken.
    const float divisor = direction.scaled({radiusY, radiusX}).length();
    return divisor > 0 ? centre + direction * (radiusX * radiusY / divisor) : centre;
}

/// Each channel times 255, cut to a whole byte rather than rounded.
Color4B truncatedBytes(Color4F colour) {
    const auto byte = [](float channel) {
        // 0.5 becomes 127 and 1.2 becomes 255, so the cast stays in range.
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 : 0);
    };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

Color4B faded(Color4B colour, bool visible) {
    if (!visible) colour.a = 0;
    return colour;
}

}  // namespace

Ref<EllipticalAreaNode> EllipticalAreaNode::createAreaNodeWithSize(float radius) {
    auto disc = createWithVertexCount(kDiscVertexCount);
    disc->setUpRangeNode({0, 0}, radius, static_cast<float>(radius * kGroundSquash));
    disc->setOpacity(0);
    disc->setBorderColour({0.459f, 0.82f, 0.957f, 0.9f});
    disc->setColour({1, 1, 1, 0.5f});
    disc->setBorderWidth(1.3f);
    return disc;
}

Ref<EllipticalAreaNode> EllipticalAreaNode::createWithVertexCount(int count) {
    auto node = make<EllipticalAreaNode>();
    node->initWithVertexCount(count);
    return node;
}

void EllipticalAreaNode::initWithVertexCount(int count) {
    // With at least 3, neither vertexCount_ - 2 nor vertexCount_ / 2 can be zero where it divides.
    vertexCount_ = std::max(count, 3);
}

void EllipticalAreaNode::setUpRangeNode(Point centre, float radiusX, float radiusY) {
    const int rimPoints = vertexCount_ - 2;
    polygon_.assign(1, Point());
    for (int i = 0; i <= rimPoints; ++i) {
        // The remainder makes the last point repeat the first exactly and close the rim. 96
        // vertices are the hub, 94 points and that repeat.
        const float turn = static_cast<float>(i % rimPoints) / static_cast<float>(rimPoints);
        polygon_.push_back(pointOnEllipse(centre, radiusX, radiusY, kPi / 2 + 2 * kPi * turn));
    }
    outerCount_ = vertexCount_ + 1;
    fullCircle_ = true;
    needsRedraw_ = true;
}

void EllipticalAreaNode::setRadiusForRangeNode(float radius) {
    radius_ = radius;
    setUpRangeNode({0, 0}, radius, static_cast<float>(radius * kGroundSquash));
}

Ref<Action> EllipticalAreaNode::radiusTween(float duration, float from, float to) {
    // The tween may outlive the node; the weak reference then ends its effect.
    return tween(duration, from, to, [self = Weak<EllipticalAreaNode>(this)](float radius) {
        if (self) self->setRadiusForRangeNode(radius);
    });
}

void EllipticalAreaNode::setCenter(Point centre, float outerX, float outerY, float innerX, float innerY, float arc,
                                   float rotation) {
    // A band pointing exactly straight down is drawn a thousandth of a degree aside, too little to see.
    constexpr float kStraightDown = 180;
    constexpr float kBesideStraightDown = 180.001f;
    if (rotation == kStraightDown) rotation = kBesideStraightDown;
    outerCount_ = vertexCount_ / 2;
    // Rotation turns clockwise from straight up: an arc of 90 runs from 45 to 135 degrees at
    // rotation 0, and from -45 to 45 at rotation 90.
    const float start = toRadians(90 - arc / 2 - rotation);
    const auto angleAt = [&](int i) {
        return start + toRadians(arc) * static_cast<float>(i) / static_cast<float>(outerCount_);
    };
    polygon_.clear();
    for (int i = 0; i <= outerCount_; ++i) polygon_.push_back(pointOnEllipse(centre, outerX, outerY, angleAt(i)));
    // Runs back along the inner rim, so the corners go once round the band: with 96 vertices, 49
    // out and 49 back.
    for (int i = vertexCount_ - outerCount_; i >= 0; --i)
        polygon_.push_back(pointOnEllipse(centre, innerX, innerY, angleAt(i)));
    fullCircle_ = false;
    needsRedraw_ = true;
}

void EllipticalAreaNode::setColour(Color4F colour) {
    fill_ = colour;
    baseFillAlpha_ = colour.a;
}

void EllipticalAreaNode::setOpacity(int opacity) {
    DrawNode::setOpacity(opacity);
    // Taken from the base alpha, so repeated calls do not add up: base 0.5 at opacity 128 gives
    // 0.25 each time.
    fill_.a = baseFillAlpha_ * static_cast<float>(getOpacity()) / 255;
    needsRedraw_ = true;
}

void EllipticalAreaNode::draw(Renderer& renderer) {
    if (needsRedraw_) redraw();
    DrawNode::draw(renderer);
}

void EllipticalAreaNode::redraw() {
    needsRedraw_ = false;
    clear();
    if (polygon_.empty()) return;
    // A polygon of n corners needs n - 2 fill triangles and two for each of its n edges, so 3(n -
    // 2) + 6n vertices; 96 corners make 858.
    ensureCapacity(9 * static_cast<int>(polygon_.size()) - 6);

    Color4F border = border_;
    border.a *= static_cast<float>(getOpacity()) / 255;
    const bool outlined = border.a > 0 && borderWidth_ > 0;
    const std::vector<Extrusion> extrusions = extrude();
    // Without an outline a band's fill stops where the fringe begins, so that the two do not
    // overlap.
    addFill(extrusions, outlined || fullCircle_ ? 0 : kFringeWidth);
    if (outlined) {
        addOutline(extrusions, truncatedBytes(border));
    } else {
        addFringe(extrusions);
    }
}

std::vector<EllipticalAreaNode::Extrusion> EllipticalAreaNode::extrude() const {
    constexpr float kSharpestMitre = 1e-3f;  // the disc's two spokes fold right back on each other
    const std::size_t count = polygon_.size();
    std::vector<Extrusion> extrusions;
    for (std::size_t i = 0; i < count; ++i) {
        const Point before = (polygon_[i] - polygon_[(i + count - 1) % count]).perpendicular().normalized();
        const Point after = (polygon_[(i + 1) % count] - polygon_[i]).perpendicular().normalized();
        // Along a straight run the offset is the normal itself; at a right angle the sum is
        // divided by 1 and has length 1.41, which moves both edges out by exactly 1.
        const float mitre = before.dot(after) + 1;
        extrusions.push_back({mitre > kSharpestMitre ? (before + after) / mitre : Point(), after});
    }
    return extrusions;
}

void EllipticalAreaNode::addFill(const std::vector<Extrusion>& extrusions, float inset) {
    const Color4B fill = truncatedBytes(fill_);
    const auto corner = [&](int index, Color4B colour) {
        return EdgeVertex{polygon_[index] - extrusions[index].offset * inset, colour, {}};
    };
    const Color4B hub = fullCircle_ ? Color4B{fill.r, fill.g, 0, 0} : fill;
    for (int i = 0; i + 2 < static_cast<int>(polygon_.size()); ++i) {
        // Fades the corners after outerCount_: in a band of 96 vertices, 0 to 48 on the outer rim
        // keep their alpha and 49 to 97 on the inner one lose it. A disc is clear at the hub
        // instead.
        addTriangle(corner(0, hub), corner(i + 1, faded(fill, i < outerCount_)),
                    corner(i + 2, faded(fill, i < outerCount_ - 1)));
    }
}

void EllipticalAreaNode::addOutline(const std::vector<Extrusion>& extrusions, Color4B colour) {
    const int last = static_cast<int>(polygon_.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const int j = i == last ? 0 : i + 1;
        const bool onRim = i != 0 && i != last;
        // A disc's two spokes are left clear. The outline of such a band keeps to the outer rim,
        // fading out from corner 48 to 49 and back in from 97 to 0.
        const Color4B from = faded(colour, fullCircle_ ? onRim : i != last && i <= outerCount_);
        const Color4B to = faded(colour, fullCircle_ ? onRim : i == last || i < outerCount_);
        const Point reachI = extrusions[i].offset * borderWidth_;
        const Point reachJ = extrusions[j].offset * borderWidth_;
        const Point normal = extrusions[i].normal;
        addEdge({polygon_[i] - reachI, from, -normal}, {polygon_[j] - reachJ, to, -normal},
                {polygon_[i] + reachI, from, normal}, {polygon_[j] + reachJ, to, normal});
    }
}

void EllipticalAreaNode::addFringe(const std::vector<Extrusion>& extrusions) {
    const Color4B fill = truncatedBytes(fill_);
    for (std::size_t i = 0; i < polygon_.size(); ++i) {
        const std::size_t j = (i + 1) % polygon_.size();
        const Point reachI = extrusions[i].offset * kFringeWidth;
        const Point reachJ = extrusions[j].offset * kFringeWidth;
        const Point normal = extrusions[i].normal;
        addEdge({polygon_[i] - reachI, fill, {}}, {polygon_[j] - reachJ, fill, {}},
                {polygon_[i] + reachI, fill, normal}, {polygon_[j] + reachJ, fill, normal});
    }
}

void EllipticalAreaNode::addEdge(const EdgeVertex& inner0, const EdgeVertex& inner1, const EdgeVertex& outer0,
                                 const EdgeVertex& outer1) {
    // Both triangles share the diagonal from inner0 to outer1; redraw() counts on these six
    // vertices for an edge.
    addTriangle(inner0, inner1, outer1);
    addTriangle(inner0, outer0, outer1);
}

}  // namespace ombrelast

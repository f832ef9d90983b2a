/*
 * Draws the part of a sprite's picture that a clock hand has swept, as a fan of triangles, and
 * animates the percentage behind it. Setting the percentage only stores a clamped number; draw()
 * turns it into an angle and asks the sprite for its quad, texture and blending each time. The
 * action changes the timer through setPercentage(), so its values are clamped too.
 */
#include "Engine/Ui/ProgressTimer.h"

#include <algorithm>

#include "Engine/Actions/Action.h"
#include "Engine/Render/Renderer.h"

namespace engine {
namespace {

/// Where the ray from `center` leaves `box`.
Point rimPoint(const Rect& box, Point center, Point direction) {
    const auto reach = [](float step, float low, float high) {
        // How many times the direction fits before a side is met. A zero component never meets
        // one, and its infinity loses in std::min, so the direction must not be zero in both.
        return step == 0 ? INFINITY : (step > 0 ? high : low) / step;
    };
    return center + direction * std::min(reach(direction.x, box.minX() - center.x, box.maxX() - center.x),
                                         reach(direction.y, box.minY() - center.y, box.maxY() - center.y));
}

/// The vertex at a point of the upright `quad`, which covers `box`.
Vertex vertexAt(const Quad& quad, const Rect& box, Point point) {
    // The point as a fraction of the box, which must not be empty. Stepping along two edges of the
    // quad as whole vectors also suits a picture that lies turned in the texture.
    const Point share = (point - box.origin).scaled({1 / box.size.width, 1 / box.size.height});
    const Point uv = quad[0].uv + (quad[1].uv - quad[0].uv) * share.x + (quad[2].uv - quad[0].uv) * share.y;
    return {point, uv, quad[0].color};
}

class ProgressFromTo : public Action {
public:
    ProgressFromTo(float duration, float from, float to) : Action(duration), from_(from), to_(to) {}

    void update(float t) override {
        // On a target of another type the action runs without effect.
        if (auto* timer = as<ProgressTimer>(getTarget())) timer->setPercentage(std::lerp(from_, to_, t));
    }

private:
    float from_;
    float to_;
};

}  // namespace

Ref<ProgressTimer> ProgressTimer::create(Sprite* sprite) {
    return sprite ? make<ProgressTimer>(*sprite) : nullptr;
}

ProgressTimer::ProgressTimer(Sprite& sprite) : sprite_(&sprite) {
    Node::setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(sprite.getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

// The sector is a fan about the centre, with one triangle for each side of the picture that the hand has passed along.
void ProgressTimer::draw(Renderer& renderer) {
    const Rect box(sprite_->getOffsetPosition(), sprite_->getTextureRect().size);
    if (!renderer.isRasterising() || !sprite_->getTexture() || box.size.width <= 0 || box.size.height <= 0) return;

    const Quad quad = sprite_->getQuad();
    const Point middle = sprite_->getContentSize().center();
    // The middle of the content may lie outside the picture's box, and rimPoint() needs a start
    // within it.
    const Point center(std::clamp(middle.x, box.minX(), box.maxX()), std::clamp(middle.y, box.minY(), box.maxY()));
    const float side = reverse_ ? -1 : 1;
    const float sweep = 2 * kPi * percentage_ / 100;

    Point previous(center.x, box.maxY());
    const auto extendTo = [&](Point point) {
        // The exchange hands over the old rim point and stores the new one, so each triangle
        // begins where the last ended.
        const Vertex triangle[] = {vertexAt(quad, box, center), vertexAt(quad, box, std::exchange(previous, point)),
                                   vertexAt(quad, box, point)};
        renderer.drawTriangles(*sprite_->getTexture(), triangle, sprite_->getBlendFunc());
    };
    for (const Point toCorner : {Point(side, 1), Point(side, -1), Point(-side, -1), Point(-side, 1)}) {
        const Point corner = box.center() + box.size.at(toCorner.x, toCorner.y) / 2;
        // Measured from twelve o'clock in the sweep's direction, then brought into 0 to 2 pi. In a
        // centred square at 30 percent the sweep is 108 degrees: the corner at 45 is passed, the
        // one at 135 ends the loop, and the last triangle stops on the side between them.
        const float angle = std::atan2(side * (corner.x - center.x), corner.y - center.y);
        if ((angle < 0 ? angle + 2 * kPi : angle) >= sweep) break;
        extendTo(corner);
    }
    extendTo(rimPoint(box, center, {side * std::sin(sweep), std::cos(sweep)}));
}

Ref<Action> progressFromTo(float duration, float from, float to) {
    return make<ProgressFromTo>(duration, from, to);
}

}  // namespace engine

#include "Engine/Render/DrawNode.h"

#include <algorithm>

#include "Engine/Render/Renderer.h"

namespace engine {
namespace {

constexpr int kFalloffSide = 32;
/// The share of an edge's length, at its outer end, over which it fades.
constexpr float kFadeShare = 0.6f;

/// A white disc with a soft rim, in straight alpha. Looking edges up in it softens them without a shader of their own.
std::optional<Image> paintFalloff() {
    Image image(kFalloffSide, kFalloffSide);
    for (int y = 0; y < kFalloffSide; ++y) {
        for (int x = 0; x < kFalloffSide; ++x) {
            const Point edge = Point(x, y) * (2.0f / (kFalloffSide - 1)) - Point(1, 1);
            image.at(x, y) = toBytes({1, 1, 1, (1 - edge.length()) / kFadeShare});
        }
    }
    return image;
}

Ref<Texture> sharedFalloff() {
    static Weak<Texture> shared;
    Ref<Texture> texture = shared;
    if (!texture) shared = texture = make<Texture>(Size(kFalloffSide, kFalloffSide), paintFalloff);
    return texture;
}

}  // namespace

DrawNode::DrawNode() : falloff_(sharedFalloff()) {}

void DrawNode::addTriangle(const EdgeVertex& a, const EdgeVertex& b, const EdgeVertex& c) {
    for (const EdgeVertex* vertex : {&a, &b, &c}) {
        vertices_.push_back({vertex->position, (vertex->edge + Point(1, 1)) / 2, vertex->color});
    }
}

void DrawNode::ensureCapacity(int count) {
    vertices_.reserve(vertices_.size() + std::max(count, 0));
}

void DrawNode::draw(Renderer& renderer) {
    renderer.drawTriangles(*falloff_, vertices_, kBlendStraightAlpha);
}

}  // namespace engine

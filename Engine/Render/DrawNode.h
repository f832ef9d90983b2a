#pragma once

#include <vector>

#include "Engine/Render/Texture.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// A node that keeps a list of coloured triangles and draws them with soft edges.
class DrawNode : public Node {
public:
    struct EdgeVertex {
        Point position;
        /// Straight alpha. The node's own colour and opacity play no part.
        Color4B color;
        /// Interpolated across the triangle, which fades out where its length nears 1. (0, 0) is solid.
        Point edge;
    };

    static Ref<DrawNode> create() { return make<DrawNode>(); }
    DrawNode();

    void addTriangle(const EdgeVertex& a, const EdgeVertex& b, const EdgeVertex& c);
    /// Keeps the list's memory.
    void clear() { vertices_.clear(); }
    /// Makes room for `count` more vertices.
    void ensureCapacity(int count);
    /// Three for each triangle.
    const std::vector<Vertex>& getVertices() const { return vertices_; }

    void draw(Renderer& renderer) override;

private:
    std::vector<Vertex> vertices_;
    Ref<Texture> falloff_;
};

}  // namespace engine

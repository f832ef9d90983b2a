#pragma once

#include <string>

#include "Engine/Render/Texture.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// A group of sprites that share a texture. The renderer batches any run of such sprites by itself, so this node only
/// keeps them together and the texture loaded. It accepts any child and has no capacity.
class SpriteBatchNode : public Node {
public:
    /// Null, reported, when the picture cannot be loaded.
    static Ref<SpriteBatchNode> create(const std::string& file);
    /// Null for a null texture.
    static Ref<SpriteBatchNode> createWithTexture(Texture* texture);

    explicit SpriteBatchNode(Texture& texture) : texture_(&texture) {}

    Texture* getTexture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

}  // namespace engine

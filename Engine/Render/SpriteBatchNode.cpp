/*
 * Makes a batch node from a picture file or a texture, answering null when there is no texture.
 */
#include "Engine/Render/SpriteBatchNode.h"

#include "Engine/Render/TextureCache.h"

namespace engine {

Ref<SpriteBatchNode> SpriteBatchNode::create(const std::string& file) {
    return createWithTexture(TextureCache::shared().addImage(file));
}

Ref<SpriteBatchNode> SpriteBatchNode::createWithTexture(Texture* texture) {
    return texture ? make<SpriteBatchNode>(*texture) : nullptr;
}

}  // namespace engine

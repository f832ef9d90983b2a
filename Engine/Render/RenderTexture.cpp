/*
 * Shows a texture through a child sprite and has the renderer fill that same texture at each
 * capture.
 */
#include "Engine/Render/RenderTexture.h"

#include "Engine/Render/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(Size size) : sprite_(Sprite::createWithTexture(make<Texture>(size, nullptr))) {
    Node::addChild(sprite_, 0, kNoTag);
}

void RenderTexture::capture(Node& node) {
    Renderer::shared().capture(node, *sprite_->getTexture());
}

}  // namespace engine

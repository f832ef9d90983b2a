/*
 * Makes untrimmed, unrotated frames from a part of a texture or from a whole picture file.
 */
#include "Engine/Render/SpriteFrame.h"

#include "Engine/Render/TextureCache.h"

namespace engine {

Ref<SpriteFrame> SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    return make<SpriteFrame>(*texture, FrameLayout{rect, false, {}, rect.size});
}

Ref<SpriteFrame> SpriteFrame::createWithFile(const std::string& file) {
    Texture* texture = TextureCache::shared().addImage(file);
    if (!texture) return nullptr;
    Ref<SpriteFrame> frame = createWithTexture(texture, texture->getRect());
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path becomes the
    // name.
    frame->name_ = file.substr(file.rfind('/') + 1);
    return frame;
}

}  // namespace engine

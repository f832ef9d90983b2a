#pragma once

#include "Engine/Render/Sprite.h"

namespace engine {

/// An opaque snapshot of a node tree, shown by a child sprite that is centred on this node's position. It shows
/// nothing before the first capture, without a GL context, or after the context was lost.
class RenderTexture : public Node {
public:
    /// `size` is in design units; the snapshot is as sharp as the screen.
    static Ref<RenderTexture> create(Size size) { return make<RenderTexture>(size); }
    explicit RenderTexture(Size size);

    /// Draws `node` and its children now, on black, as if its parent were the window. May be called at any time.
    void capture(Node& node);
    Sprite* getSprite() const { return sprite_; }

private:
    Ref<Sprite> sprite_;
};

}  // namespace engine

#pragma once

#include <string>

#include "Engine/Render/Texture.h"

namespace engine {

/// Where one picture lies in a sheet, and how its transparent margin was trimmed off.
struct FrameLayout {
    /// In pixels from the texture's top left. The size is the picture's own, also when it is stored rotated.
    Rect rect;
    /// Stored turned a quarter clockwise.
    bool rotated = false;
    /// From the centre of the untrimmed picture to the centre of what is left, y up.
    Point offset;
    Size originalSize;
};

/// One picture of a texture, which any number of sprites can show.
class SpriteFrame : public Object {
public:
    /// An untrimmed part of a texture. Null for a null texture.
    static Ref<SpriteFrame> createWithTexture(Texture* texture, const Rect& rect);
    /// A whole picture file, named after it. Null, reported, when it cannot be loaded.
    static Ref<SpriteFrame> createWithFile(const std::string& file);

    SpriteFrame(Texture& texture, const FrameLayout& layout, std::string name = {})
        : texture_(&texture), layout_(layout), name_(std::move(name)) {}

    Texture* getTexture() const { return texture_; }
    const FrameLayout& getLayout() const { return layout_; }
    const Rect& getRect() const { return layout_.rect; }
    bool isRotated() const { return layout_.rotated; }
    Point getOffset() const { return layout_.offset; }
    Size getOriginalSize() const { return layout_.originalSize; }
    const std::string& getName() const { return name_; }

private:
    Ref<Texture> texture_;
    FrameLayout layout_;
    std::string name_;
};

}  // namespace engine

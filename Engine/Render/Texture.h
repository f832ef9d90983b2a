#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Render/Image.h"

namespace engine {

/// A picture on the graphics card, premultiplied, one pixel to a design unit. It keeps no pixels of its own: it asks
/// its source for them when they are first needed, and again after a lost context.
class Texture : public Object {
public:
    using Source = std::function<std::optional<Image>()>;

    /// The PNG at a full path. Null, reported, when it is damaged. Games go through the `TextureCache`.
    static Ref<Texture> createWithFile(const std::string& path);

    /// The source's pixels are taken as they are. A texture without a source is one to be drawn into.
    Texture(Size size, Source source) : size_(size), source_(std::move(source)) {}
    ~Texture() override;

    Size getContentSize() const { return size_; }
    Rect getRect() const { return {{}, size_}; }
    /// The texture coordinates of a part, given in pixels from the top left, in the order of `Corner`. A `rotated`
    /// part is stored turned a quarter clockwise.
    std::array<Point, 4> cornersOf(const Rect& part, bool rotated) const;
    /// Empty unless it came from a file.
    const std::string& getPath() const { return path_; }

private:
    friend class Renderer;

    bool isUploaded() const;
    /// False when there is nothing to show.
    bool upload();
    void adopt(unsigned name, bool opaque);

    Size size_;
    Source source_;
    std::string path_;
    unsigned name_ = 0;
    unsigned contextNumber_ = 0;
    bool opaque_ = false;
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"

struct SDL_Surface;

namespace engine {

/// Pixels in memory, row by row from the top left.
struct Image {
    /// Larger pictures are refused, which bounds what a forged header can make us allocate.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int width, int height, Color4B fill = {});

    /// The size of the PNG at a full path, without decoding it. Nothing unless the file begins and ends as a PNG does.
    static std::optional<Size> readSize(const std::string& path);
    /// The PNG at a full path, with straight alpha. Nothing when it is damaged.
    static std::optional<Image> load(const std::string& path);
    /// Takes the surface over and frees it. Nothing for null.
    static std::optional<Image> adopt(SDL_Surface* surface);
    bool savePng(const std::string& path) const;

    Color4B& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color4B at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void premultiply();
    bool isOpaque() const;

    int width = 0;
    int height = 0;
    std::vector<Color4B> pixels;
};

}  // namespace engine

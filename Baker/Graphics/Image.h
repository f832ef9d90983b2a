#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Baker/Core/Job.h"

using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier): cairo's own name for its context

namespace baker {

/// One of the three sizes that pictures are made in.
struct DisplayClass {
    const char* suffix;
    double scale;  // pixels to a drawing's unit
};
inline constexpr std::array<DisplayClass, 3> kDisplayClasses{{{"", 0.5}, {"-hd", 1}, {"-ipadhd", 2}}};

/// Channels run from 0 to 1.
struct Colour {
    /// "#rgb" or "#rrggbb".
    static Colour parse(std::string_view text, const Location& where);

    double red = 0, green = 0, blue = 0;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory: rows from the top, pixels as premultiplied 0xAARRGGBB, which is cairo's layout.
class Image {
public:
    Image() = default;
    /// Transparent.
    Image(int width, int height);
    static Image fromPng(const std::string& bytes, const Location& where);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const std::uint32_t& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::vector<std::uint32_t>& pixels() { return pixels_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    bool operator==(const Image&) const = default;

    /// Lends a cairo context that draws on this image.
    void paint(const std::function<void(cairo_t*)>& painter);
    /// Blends `other` over this image with its top left corner at (x, y).
    void draw(const Image& other, int x, int y);

    /// The smallest rectangle around all that is not transparent; empty for a blank image.
    PixelRect visibleBounds() const;
    Image cropped(const PixelRect& rect) const;
    /// Averages the pixels that each new one covers; meant for shrinking.
    Image resized(int width, int height) const;

    /// With straight alpha, or none if every pixel is opaque.
    std::string toPng() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

/// `largest`, a picture made for the largest display class, at the size of `displayClass`.
Image forClass(const Image& largest, const DisplayClass& displayClass);
/// Writes `stem`.png, `stem`-hd.png and `stem`-ipadhd.png from a picture made for the largest class.
void writeForAllClasses(Job& job, const std::string& stem, const Image& largest);

}  // namespace baker

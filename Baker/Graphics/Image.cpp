/*
 * Holds pictures as premultiplied 32-bit pixels and converts, composes and shrinks them. PNG files
 * carry straight alpha, so fromPng() multiplies the colours on the way in and toPng() divides them
 * on the way out; the blending and averaging in between rely on the premultiplied form. A picture
 * for the largest display class is the source from which forClass() derives the smaller ones.
 */
#include "Baker/Graphics/Image.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace baker {
namespace {

// Small files matter less than a quick bake.
constexpr int kCompressionLevel = 3;

/// The old pixels under one new pixel, along one axis.
struct Span {
    int first;
    std::vector<float> weights;
};

// The weights of one span add up to 1. From 5 pixels to 2 the step is 2.5: the first new pixel
// takes old ones 0 to 2 with weights 0.4, 0.4 and 0.2, the second takes 2 to 4 with 0.2, 0.4 and
// 0.4.
std::vector<Span> spans(int from, int to) {
    std::vector<Span> result;
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        // The limit keeps a rounding error in the last product from reaching a pixel beyond the
        // edge.
        const double start = i * step, end = std::min<double>((i + 1) * step, from);
        Span& span = result.emplace_back(Span{static_cast<int>(start), {}});
        for (int old = span.first; old < end; ++old) {
            span.weights.push_back((std::min(end, old + 1.0) - std::max<double>(start, old)) / step);
        }
    }
    return result;
}

// Undoes the premultiplication, rounding to nearest: channel 64 at alpha 128 gives (16320 + 64) /
// 128 = 128. Alpha 0 is passed through, as there is nothing to divide by. Callers may leave higher
// bits in `channel`.
std::uint8_t straighten(std::uint32_t channel, std::uint32_t alpha) {
    channel &= 0xFF;
    return alpha == 255 || alpha == 0 ? channel : std::min(255u, (channel * 255 + alpha / 2) / alpha);
}

}  // namespace

Colour Colour::parse(std::string_view text, const Location& where) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is not a hex digit, so comparing its end
    // pointer rejects "#12x" as well as a lone sign.
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        throw Error(where, "'" + std::string(text) + "' is not a colour");
    }
    const int bits = text.size() == 4 ? 4 : 8;
    const unsigned full = (1u << bits) - 1;
    // Index 0 is the lowest digit group, which is blue. "#f80" gives 15/15, 8/15 and 0, the same
    // as "#ff8800" with 136/255 in the middle.
    const auto channel = [&](int index) { return static_cast<double>(value >> bits * index & full) / full; };
    return {channel(2), channel(1), channel(0)};
}

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

Image Image::fromPng(const std::string& bytes, const Location& where) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw Error(where, png.message);
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) throw Error(where, png.message);

    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    const std::uint8_t* in = rgba.data();
    for (std::uint32_t& pixel : image.pixels_) {
        // Alpha goes in first and is pushed to the top byte by the three shifts that follow. Red
        // 200 at alpha 128 is stored as (25600 + 127) / 255 = 100.
        pixel = in[3];
        for (int channel = 0; channel < 3; ++channel) pixel = pixel << 8 | (in[channel] * in[3] + 127) / 255;
        in += 4;
    }
    return image;
}

void Image::paint(const std::function<void(cairo_t*)>& painter) {
    // The surface borrows pixels_ instead of owning a copy, so the vector must not be resized
    // while the painter runs. The context is declared after the surface and therefore released
    // before it.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()), CAIRO_FORMAT_ARGB32,
                                            width_, height_, width_ * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    painter(context.get());
    // Cairo may hold drawing back until a flush; after it the pixels can be read directly.
    cairo_surface_flush(surface.get());
}

void Image::draw(const Image& other, int x, int y) {
    // The loop bounds clip `other` to this image, so x and y may be negative or leave it wholly
    // outside.
    for (int row = std::max(0, -y); row < std::min(other.height_, height_ - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(other.width_, width_ - x); ++column) {
            const std::uint32_t over = other.at(column, row);
            std::uint32_t& under = at(x + column, y + row);
            const std::uint32_t through = 255 - (over >> 24);
            std::uint32_t blended = over;
            // Adds all four channels in place. No channel carries into the next, because a
            // premultiplied channel is at most its alpha: at alpha 128 it adds up to 128 to at
            // most 127 from below.
            for (int shift = 0; shift < 32; shift += 8)
                blended += ((under >> shift & 0xFF) * through + 127) / 255 << shift;
            under = blended;
        }
    }
}

PixelRect Image::visibleBounds() const {
    int left = width_, right = -1, top = height_, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // A fully transparent premultiplied pixel is 0 in all channels, so one comparison is
            // enough.
            if (at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? PixelRect{} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

Image Image::cropped(const PixelRect& rect) const {
    Image part(rect.width, rect.height);
    // The negative offset brings the corner of the rectangle to (0, 0). Parts of it that lie
    // outside this image stay transparent.
    part.draw(*this, -rect.x, -rect.y);
    return part;
}

Image Image::resized(int width, int height) const {
    if (width == width_ && height == height_) return *this;
    const auto columns = spans(width_, width), rows = spans(height_, height);
    Image result(width, height);
    // One new row at the old width: the old rows are averaged into it first, then its columns are
    // averaged into the new pixels.
    std::vector<float> line(static_cast<std::size_t>(width_) * 4);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(line, 0.f);
        int row = rows[y].first;
        for (const float weight : rows[y].weights) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(&at(0, row++));
            // Bytes are averaged without regard to which channel they are. This is right for
            // premultiplied pixels, where transparent ones add no colour of their own.
            for (std::size_t i = 0; i < line.size(); ++i) line[i] += bytes[i] * weight;
        }
        for (int x = 0; x < width; ++x) {
            // Starting at a half turns the truncation in the cast below into rounding.
            float sums[4] = {0.5f, 0.5f, 0.5f, 0.5f};
            const float* in = &line[static_cast<std::size_t>(columns[x].first) * 4];
            for (const float weight : columns[x].weights) {
                for (float& sum : sums) sum += *in++ * weight;
            }
            std::ranges::transform(sums, reinterpret_cast<std::uint8_t*>(&result.at(x, y)),
                                   [](float sum) { return static_cast<std::uint8_t>(sum); });
        }
    }
    return result;
}

std::string Image::toPng() const {
    // PNG does not allow a width or height of 0.
    if (pixels_.empty()) throw std::invalid_argument("a picture has no pixels");
    const bool opaque = std::ranges::all_of(pixels_, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, std::size_t length) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), length);
    };
    // The flush function does nothing but must be given: for a null one libpng falls back on its
    // default, which takes the io pointer for a FILE.
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_compression_level(png, kCompressionLevel);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, width_, height_, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width_) * 4);
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* out = row.data();
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t pixel = at(x, y), alpha = pixel >> 24;
            for (const int shift : {16, 8, 0}) *out++ = straighten(pixel >> shift, alpha);
            // An opaque picture is written with three bytes to a pixel, matching the colour type
            // above, and leaves the end of `row` unused.
            if (!opaque) *out++ = alpha;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

Image forClass(const Image& largest, const DisplayClass& displayClass) {
    const auto shrink = [&](int length) {
        // For the class of scale 0.5 a length of 100 becomes 100 * 0.5 / 2 = 25. A length of 1
        // would round to 0 and is kept at 1.
        return std::max(1, static_cast<int>(std::lround(length * displayClass.scale / kDisplayClasses.back().scale)));
    };
    return largest.resized(shrink(largest.width()), shrink(largest.height()));
}

void writeForAllClasses(Job& job, const std::string& stem, const Image& largest) {
    for (const DisplayClass& displayClass : kDisplayClasses) {
        // Each size is made from the largest picture and not from the one before, so that rounding
        // and blur do not add up.
        job.write(stem + displayClass.suffix + ".png", forClass(largest, displayClass).toPng());
    }
}

}  // namespace baker

/*
 * Turns PNG files and SDL surfaces into rows of RGBA bytes and writes such rows back as PNG.
 * Loading goes from cheap to costly steps: readSize looks at the head and the tail, then the whole
 * file is read, chunksLineUp walks its chunks, and SDL_image decodes last. Whatever the decoder
 * returns, null included, goes to adopt, which owns the surface from then on and copies it out. A
 * failed step gives an empty optional.
 */
#include "Engine/Render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Files/File.h"
#include "Engine/Render/Vertex.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The signature, and the length and name of the first chunk, which begins with the width and the height.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kPngEnd = "IEND\xae\x42\x60\x82";
/// Some tools leave bytes behind the last chunk.
constexpr std::streamoff kTailLength = 1024;

// The first byte weighs most: 00 00 01 2C gives 1 * 256 + 44 = 300. Bytes are taken as unsigned
// char, since a negative char would set the higher bits too.
std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

// A short read leaves the stream failed, and a later seek does not clear that, so readSize checks
// the stream once after both reads.
std::string readBytes(std::ifstream& file, std::streamoff from, std::streamoff count) {
    std::string bytes(count, '\0');
    file.seekg(from).read(bytes.data(), count);
    return bytes;
}

/// True when the lengths of the chunks lead from the signature to the last one. The decoder does not notice the end of
/// a file, and reads on for ever after a wrong length.
bool chunksLineUp(std::string_view png) {
    constexpr std::size_t kSignatureBytes = 8;
    constexpr std::size_t kFrameBytes = 12;  // a chunk's length, name and checksum
    // A first chunk of 13 bytes leads from 8 to 8 + 12 + 13 = 33, where the next length stands.
    // Bytes behind the final chunk are not looked at.
    for (std::size_t at = kSignatureBytes; at + kFrameBytes <= png.size();
         at += kFrameBytes + bigEndian(png.substr(at, 4))) {
        if (png.substr(at + 4).starts_with(kPngEnd)) return true;
    }
    return false;
}

}  // namespace

Image::Image(int width, int height, Color4B fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Size> Image::readSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff length = file.tellg();
    if (length <= 0) return std::nullopt;
    const std::string head = readBytes(file, 0, kPngStart.size() + 8);
    const std::streamoff tailLength = std::min(length, kTailLength);
    const std::string tail = readBytes(file, length - tailLength, tailLength);
    if (!file || !head.starts_with(kPngStart) || tail.rfind(kPngEnd) == std::string::npos) return std::nullopt;

    const std::uint32_t width = bigEndian(head.substr(kPngStart.size(), 4));
    const std::uint32_t height = bigEndian(head.substr(kPngStart.size() + 4, 4));
    if (std::min(width, height) == 0 || std::max(width, height) > kMaxSide) return std::nullopt;
    return Size(width, height);
}

std::optional<Image> Image::load(const std::string& path) {
    const std::optional<std::string> png = readSize(path) ? readFile(path) : std::nullopt;
    if (!png || !chunksLineUp(*png)) return std::nullopt;
    // The decoder reads straight from `png`, so the string has to outlive the call. SDL_TRUE makes
    // it close the stream itself.
    return adopt(IMG_Load_RW(SDL_RWFromConstMem(png->data(), static_cast<int>(png->size())), SDL_TRUE));
}

std::optional<Image> Image::adopt(SDL_Surface* surface) {
    Surface source(surface, SDL_FreeSurface);
    if (source && source->format->format != SDL_PIXELFORMAT_RGBA32) {
        source.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!source || source->w <= 0) return std::nullopt;

    Image image(source->w, source->h);
    const auto* row = static_cast<const std::byte*>(source->pixels);
    // Copied row by row, because a surface may pad its rows: pitch can exceed the bytes of `width`
    // pixels.
    for (int y = 0; y < image.height; ++y, row += source->pitch) {
        std::memcpy(&image.at(0, y), row, image.width * sizeof(Color4B));
    }
    return image;
}

// The surface borrows the pixels without copying them. An image without pixels counts as a
// failure, which is how a screenshot without a context ends.
bool Image::savePng(const std::string& path) const {
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4B*>(pixels.data()), width, height, 32,
                                           static_cast<int>(width * sizeof(Color4B)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!pixels.empty() && surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    logWarning("Cannot write the picture %s", path.c_str());
    return false;
}

// Meant to run once per image, since a second pass would apply the alpha twice.
void Image::premultiply() {
    for (Color4B& pixel : pixels) {
        if (pixel.a == 0) {
            pixel = {};
        } else if (pixel.a != 255) {
            pixel = premultiplied({pixel.r, pixel.g, pixel.b}, pixel.a);
        }
    }
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels, [](Color4B pixel) { return pixel.a == 255; });
}

}  // namespace engine

/*
 * Creates textures from picture files and uploads them to the GL context. Creation reads only the
 * picture's size and stores a loader; `upload` runs that loader, at once or later. A GL name
 * counts only together with the number of the context it was made in, so after a change of context
 * the texture reads as not uploaded and the loader can run again.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Gpu.h"
#include "Engine/Render/Renderer.h"

namespace engine {
namespace {

void reportDamaged(const std::string& path) {
    reportProblem("Damaged or oversized picture: %s", path.c_str());
}

std::optional<Image> loadPremultiplied(const std::string& path) {
    std::optional<Image> image = Image::load(path);
    image ? image->premultiply() : reportDamaged(path);
    return image;
}

}  // namespace

Ref<Texture> Texture::createWithFile(const std::string& path) {
    const std::optional<Size> size = Image::readSize(path);
    if (!size) {
        reportDamaged(path);
        return nullptr;
    }
    // The loader captures a copy of the path, since it can run long after this call.
    Ref<Texture> texture = make<Texture>(*size, [path] { return loadPremultiplied(path); });
    texture->path_ = path;
    const Renderer& renderer = Renderer::shared();
    if (renderer.hasContext() && renderer.upload_ == Renderer::Upload::AtLoad && !texture->upload()) return nullptr;
    return texture;
}

Texture::~Texture() {
    // A name from a lost context is left alone, as the new context may have given the same number
    // to another texture.
    if (isUploaded()) Renderer::shared().deleteTexture(name_);
}

std::array<Point, 4> Texture::cornersOf(const Rect& part, bool rotated) const {
    const Size stored = rotated ? Size(part.size.height, part.size.width) : part.size;
    const float left = part.origin.x / size_.width;
    const float right = (part.origin.x + stored.width) / size_.width;
    const float top = part.origin.y / size_.height;
    const float bottom = (part.origin.y + stored.height) / size_.height;
    // The picture's bottom edge is stored on the left. One of 30x50 at the origin of a 100x100
    // texture ends at right 0.5 and bottom 0.3, and its lower left corner reads from (0,0).
    if (rotated) return {{{left, top}, {left, bottom}, {right, top}, {right, bottom}}};
    return {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
}

bool Texture::isUploaded() const {
    return name_ != 0 && contextNumber_ == Renderer::shared().contextNumber_;
}

bool Texture::upload() {
    if (isUploaded()) return true;
    if (!source_) return false;
    if (const std::optional<Image> image = source_()) {
        adopt(Renderer::shared().gpu_->createTexture(image->width, image->height, image->pixels.data()),
              image->isOpaque());
        // A name of 0 does not count as uploaded, so this also catches a texture that was not
        // created.
        if (isUploaded()) return true;
        reportProblem("Picture too large for the graphics card: %s", path_.c_str());
    }
    source_ = nullptr;  // or it would be tried again in every frame
    return false;
}

void Texture::adopt(unsigned name, bool opaque) {
    // Runs before the fields change, while they still describe the old texture.
    if (isUploaded()) Renderer::shared().deleteTexture(name_);
    name_ = name;
    contextNumber_ = Renderer::shared().contextNumber_;
    opaque_ = opaque;
}

}  // namespace engine

/*
 * Gathers quads and triangles into one batch and sends it to the card when something forces a
 * flush: another texture or blend, a full batch, a new scissor or target, or the end of the frame.
 * Shapes are brought into window units first, then beginShape decides whether the batch goes on.
 * Canvas, scissors and transforms are the state that drawInto swaps out to render a node tree into
 * a texture, and puts back afterwards. The target and the scissor may change only after a flush,
 * or waiting shapes would land in the wrong place.
 */
#include "Engine/Render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Gpu.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/View.h"

namespace engine {
namespace {

/// Well within 16-bit indices. Quads have the most indices for their vertices: six for four.
constexpr std::size_t kBatchVertices = 16384;
constexpr std::size_t kBatchIndices = kBatchVertices / 4 * 6;

bool isOutside(const Quad& quad, Size window) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    // Touching an edge counts as outside. This tests the bounding box, so a turned quad may pass
    // without showing.
    return right <= 0 || top <= 0 || left >= window.width || bottom >= window.height;
}

bool isSolid(const Quad& quad) {
    return (quad[0].color.a & quad[1].color.a & quad[2].color.a & quad[3].color.a) == 255;
}

/// The whole pixels that a part of the window takes on the surface.
Rect pixelsFor(Size design) {
    // A viewport 1440 high for a design 720 high gives 2, so 100 by 50 units become 200 by 100
    // pixels.
    const float scale = View::shared().getViewport().size.height / View::shared().getDesignSize().height;
    return {0, 0, std::max(1.0f, std::round(design.width * scale)), std::max(1.0f, std::round(design.height * scale))};
}

unsigned createTarget(Gpu& gpu, const Rect& pixels) {
    return gpu.createTexture(static_cast<int>(pixels.size.width), static_cast<int>(pixels.size.height), nullptr);
}

}  // namespace

Renderer& Renderer::shared() {
    // Never destroyed, since textures report to it whenever they go.
    static auto* const renderer = new Renderer;
    return *renderer;
}

Renderer::Renderer() {
    vertices_.reserve(kBatchVertices);
    indices_.reserve(kBatchIndices);
}

Renderer::~Renderer() = default;

bool Renderer::attachContext(Upload upload) {
    upload_ = upload;
    if (gpu_ && gpu_->isCurrent()) return true;
    detachContext();
    gpu_ = Gpu::create();
    return hasContext();
}

// The fade texture's name is forgotten, not deleted, since it goes with its context. The batch is
// emptied because flush uses gpu_ unchecked as soon as there are indices.
void Renderer::detachContext() {
    gpu_.reset();
    ++contextNumber_;
    rasterising_ = false;
    fadeCanvas_ = {};
    vertices_.clear();
    indices_.clear();
}

void Renderer::beginFrame(bool rasterise) {
    // The arrays drawn since the last call are emptied but keep their memory, and flush takes them
    // up again.
    for (Arrays& arrays : drawnArrays_) {
        arrays.vertices.clear();
        arrays.indices.clear();
        spareArrays_.push_back(std::move(arrays));
    }
    drawnArrays_.clear();
    rasterising_ = rasterise && gpu_;
    statistics_ = {};
    transforms_.resize(1);
    // Has to be empty before applyCanvas, which then turns the scissor off; GL would otherwise
    // clear just the part inside it.
    scissors_.clear();
    canvas_ = {0, View::shared().getViewport(), View::shared().getDesignSize()};
    if (!rasterising_) return;
    applyCanvas();
    gpu_->clearToBlack();
}

void Renderer::endFrame() {
    flush();
    rasterising_ = false;
}

Image Renderer::readPixels() {
    if (!gpu_) return {};
    flush();
    const Size surface = View::shared().getSurfaceSize();
    return gpu_->readSurface(static_cast<int>(surface.width), static_cast<int>(surface.height));
}

bool Renderer::saveScreenshot(const std::string& path) {
    return readPixels().savePng(path);
}

void Renderer::pushScissor(const Rect& windowRect) {
    flush();
    scissors_.push_back(windowRect);
    if (rasterising_) applyScissor();
}

void Renderer::popScissor() {
    flush();
    if (!scissors_.empty()) scissors_.pop_back();
    if (rasterising_) applyScissor();
}

void Renderer::applyScissor() {
    if (scissors_.empty()) return gpu_->setScissor(std::nullopt);

    const Rect& viewport = canvas_.viewport;
    // Corners are rounded, not sizes, so rectangles that share an edge share it in pixels too.
    // With a design 360 high and a viewport 720 high starting at 0, y from 50 to 150 becomes 100
    // to 300 on the surface, but 620 to 420 in a texture, whose first row is the top. That is why
    // the smaller y is picked below.
    const auto toPixels = [&](float x, float y) {
        const float across = std::clamp(x / canvas_.design.width, 0.0f, 1.0f);
        const float up = std::clamp(y / canvas_.design.height, 0.0f, 1.0f);
        const Point pixel = viewport.origin + viewport.size.at(across, canvas_.texture ? 1 - up : up);
        return Point(std::round(pixel.x), std::round(pixel.y));
    };
    const Rect& rect = scissors_.back();
    const Point from = toPixels(rect.minX(), rect.minY());
    const Point to = toPixels(std::max(rect.minX(), rect.maxX()), std::max(rect.minY(), rect.maxY()));
    gpu_->setScissor(Rect(from.x, std::min(from.y, to.y), to.x - from.x, std::abs(to.y - from.y)));
}

// The scissor is worked out anew for each canvas, since its pixels depend on the viewport and on
// which way up the target is.
void Renderer::applyCanvas() {
    gpu_->setTarget(canvas_.texture, canvas_.viewport, canvas_.design);
    applyScissor();
}

void Renderer::drawQuad(Texture& texture, const Quad& quad, BlendFunc blend) {
    if (!rasterising_) return;
    Quad inWindow = quad;
    for (Vertex& vertex : inWindow) vertex.position = getTransform().apply(vertex.position);
    // The position is tested first, so a texture is not uploaded for a quad that cannot be seen.
    if (isOutside(inWindow, canvas_.design) || !texture.upload()) return;
    // Blending a full-screen background is much of a software renderer's frame.
    if (texture.opaque_ && blend == kBlendNormal && isSolid(quad)) blend = kBlendReplace;
    addQuad(texture.name_, inWindow, blend);
}

void Renderer::drawTriangles(Texture& texture, std::span<const Vertex> vertices, BlendFunc blend) {
    if (!rasterising_ || !texture.upload()) return;
    // One or two vertices left over are ignored. Each triangle is a shape of its own, so a long
    // list can spread over several batches.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        const unsigned first = beginShape(texture.name_, blend, 3);
        for (const Vertex& vertex : vertices.first(3)) {
            vertices_.push_back({getTransform().apply(vertex.position), vertex.uv, vertex.color});
        }
        addTriangle(first, first + 1, first + 2);
    }
}

// The scene is drawn at full strength into a texture, which is then drawn once with the opacity.
// Overlapping nodes thus fade as one picture and do not show through each other.
void Renderer::drawFaded(Node& scene, int opacity) {
    if (!rasterising_ || opacity >= 255) return scene.visit(*this);

    const Size design = canvas_.design;
    if (const Rect pixels = pixelsFor(design); pixels != fadeCanvas_.viewport) {
        deleteTexture(fadeCanvas_.texture);
        fadeCanvas_.texture = createTarget(*gpu_, pixels);
        fadeCanvas_.viewport = pixels;
    }
    // Without a texture the scene appears unfaded. The viewport was remembered all the same, so
    // creation is not tried again at this size in this context.
    if (!fadeCanvas_.texture) return scene.visit(*this);
    fadeCanvas_.design = design;
    drawInto(fadeCanvas_, scene);

    const Color4B tint = premultiplied(kWhite, std::max(opacity, 0));
    // These corners are in window units already, so no transform is applied. The second texture
    // coordinate is 1 at the bottom, because the first row holds the top.
    addQuad(fadeCanvas_.texture,
            {{{design.at(0, 0), {0, 1}, tint},
              {design.at(1, 0), {1, 1}, tint},
              {design.at(0, 1), {0, 0}, tint},
              {design.at(1, 1), {1, 0}, tint}}},
            kBlendNormal);
}

void Renderer::capture(Node& node, Texture& target) {
    if (!gpu_) return;
    const Rect pixels = pixelsFor(target.getContentSize());
    const unsigned name = createTarget(*gpu_, pixels);
    if (!name) return;
    // The target keeps its old content until the drawing is done, so the tree may itself show the
    // target.
    drawInto({name, pixels, target.getContentSize()}, node);
    target.adopt(name, true);
}

void Renderer::drawInto(const Canvas& canvas, Node& node) {
    flush();
    const Canvas outerCanvas = std::exchange(canvas_, canvas);
    // Set here because a capture may come between frames, when drawQuad would return at once.
    const bool wasRasterising = std::exchange(rasterising_, true);
    std::vector<Rect> outerScissors = std::exchange(scissors_, {});
    transforms_.emplace_back();

    applyCanvas();
    gpu_->clearToBlack();
    node.visit(*this);
    // The last shapes have to reach this canvas before the outer one returns.
    flush();

    transforms_.pop_back();
    scissors_ = std::move(outerScissors);
    rasterising_ = wasRasterising;
    canvas_ = outerCanvas;
    applyCanvas();
}

void Renderer::deleteTexture(unsigned name) {
    // Waiting shapes still refer to the texture by its name.
    if (name == batchTexture_) flush();
    gpu_->deleteTexture(name);
}

// Returns the index of the first new vertex: 8 after two quads, 0 after a flush. The caller has to
// append the announced vertices before the next call, or later indices point to the wrong ones.
unsigned Renderer::beginShape(unsigned texture, BlendFunc blend, std::size_t vertexCount) {
    if (texture != batchTexture_ || blend != batchBlend_ || vertices_.size() + vertexCount > kBatchVertices) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = blend;
    }
    return static_cast<unsigned>(vertices_.size());
}

void Renderer::addTriangle(unsigned a, unsigned b, unsigned c) {
    for (const unsigned index : {a, b, c}) indices_.push_back(static_cast<std::uint16_t>(index));
}

void Renderer::addQuad(unsigned texture, const Quad& inWindow, BlendFunc blend) {
    const unsigned first = beginShape(texture, blend, inWindow.size());
    vertices_.insert(vertices_.end(), inWindow.begin(), inWindow.end());
    // The two triangles share the diagonal between corners 1 and 2 and turn the same way, given
    // corners in the order bottom left, bottom right, top left, top right.
    addTriangle(first, first + 1, first + 2);
    addTriangle(first + 3, first + 2, first + 1);
}

void Renderer::flush() {
    if (indices_.empty()) return;
    gpu_->draw(batchTexture_, batchBlend_, vertices_, indices_);
    ++statistics_.drawCalls;
    statistics_.triangles += static_cast<int>(indices_.size() / 3);
    // The arrays move away whole and stay untouched until beginFrame recycles them, so the next
    // batch needs another pair, spare or new.
    drawnArrays_.push_back({std::move(vertices_), std::move(indices_)});
    if (spareArrays_.empty()) {
        vertices_ = {};
        indices_ = {};
    } else {
        vertices_ = std::move(spareArrays_.back().vertices);
        indices_ = std::move(spareArrays_.back().indices);
        spareArrays_.pop_back();
    }
}

}  // namespace engine

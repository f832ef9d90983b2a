#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "Engine/Render/Image.h"
#include "Engine/Render/Vertex.h"

namespace engine {

/// Every GL call of the engine, for one context. Rectangles are whole pixels from the target's first row. It deletes
/// nothing when it is destroyed: by then its context is gone, or about to go and take everything along.
class Gpu {
public:
    /// Null, with a warning, when the current context cannot run the shaders.
    static std::unique_ptr<Gpu> create();

    /// False when the current context is another than the one this was made for.
    bool isCurrent() const;

    /// `pixels` may be null for a texture that is to be drawn into. 0 when it is too large for the card.
    unsigned createTexture(int width, int height, const Color4B* pixels);
    void deleteTexture(unsigned name);

    /// Draws into a texture from now on, or into the surface for 0, with `design` filling the viewport. A texture gets
    /// the top of the picture in its first row, as a loaded one has it.
    void setTarget(unsigned texture, const Rect& viewport, Size design);
    void setScissor(const std::optional<Rect>& pixels);
    void clearToBlack();
    /// Texture 0 draws the vertex colours alone.
    void draw(unsigned texture, BlendFunc blend, std::span<const Vertex> vertices,
              std::span<const std::uint16_t> indices);

    /// The surface, top row first.
    Image readSurface(int width, int height);

private:
    unsigned texturedProgram_ = 0;
    unsigned plainProgram_ = 0;
    unsigned framebuffer_ = 0;
    int maxTextureSide_ = 0;
};

}  // namespace engine

#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Render/Image.h"
#include "Engine/Render/Vertex.h"

namespace engine {

class Gpu;
class Node;
class Texture;

/// Turns what nodes draw into as few GL calls as it can: consecutive shapes that share texture and blending go out
/// together, and quads outside the picture are dropped. Without a GL context everything can still be called, and
/// nothing is rasterised.
class Renderer {
public:
    /// When a texture's file is decoded. `AtLoad` keeps that work out of the middle of play; `OnFirstDraw` spares it
    /// where few frames are ever rasterised.
    enum class Upload { AtLoad, OnFirstDraw };

    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
    };

    static Renderer& shared();
    ~Renderer();

    // For hosts

    /// Starts drawing through the GL ES 2 context that is current. Call it again with the new context after one was
    /// lost: textures come back by themselves. False, with a warning, when the context is unusable.
    bool attachContext(Upload upload = Upload::AtLoad);
    /// Call it before the context is destroyed.
    void detachContext();
    bool hasContext() const { return gpu_ != nullptr; }

    /// Brackets the drawing of one frame into the `View`'s viewport, on black. Without `rasterise` the frame only
    /// walks the scene.
    void beginFrame(bool rasterise = true);
    void endFrame();
    bool isRasterising() const { return rasterising_; }
    /// Of the frame under way, or else the last one.
    Statistics getStatistics() const { return statistics_; }

    /// The whole surface as the last frame left it, to be read before the buffers are swapped. Empty without a context.
    Image readPixels();
    bool saveScreenshot(const std::string& path);

    // For nodes. Coordinates are in the space of the node being drawn.

    /// Enters a child's space.
    void pushTransform(const Transform& childToParent) { transforms_.push_back(getTransform() * childToParent); }
    void popTransform() { transforms_.pop_back(); }
    /// From the current space to the window's design units.
    const Transform& getTransform() const { return transforms_.back(); }

    /// Limits drawing to a rectangle of the window, in design units, in place of any enclosing one.
    void pushScissor(const Rect& windowRect);
    void popScissor();

    void drawQuad(Texture& texture, const Quad& quad, BlendFunc blend = kBlendNormal);
    /// Three vertices for each triangle.
    void drawTriangles(Texture& texture, std::span<const Vertex> vertices, BlendFunc blend = kBlendNormal);
    /// Draws a whole scene as one picture at `opacity` (0..255), so that its parts do not show through each other.
    void drawFaded(Node& scene, int opacity);

    // Plain shapes, blended by their straight alpha. Widths are in the node's units.

    void drawTriangleStrip(std::span<const ColorVertex> vertices);
    void drawTriangleFan(std::span<const ColorVertex> vertices);
    void fillRect(const Rect& rect, Color4F color);
    /// The polygon must be convex.
    void fillPolygon(std::span<const Point> points, Color4F color);
    void drawLine(Point from, Point to, Color4F color, float width = 1);
    void drawPolygon(std::span<const Point> points, bool closed, Color4F color, float width = 1);
    /// An outline; equal radii give a circle.
    void drawEllipse(Point center, Size radii, int segments, Color4F color, float width = 1);

private:
    friend class RenderTexture;
    friend class Texture;

    /// Where drawing goes: `design` is shown in `viewport`, the pixels of a texture or, for texture 0, of the surface.
    struct Canvas {
        unsigned texture = 0;
        Rect viewport;
        Size design;
    };

    Renderer();

    /// Fills `target` with the part of the window that its content size covers. Does nothing without a context.
    void capture(Node& node, Texture& target);
    void drawInto(const Canvas& canvas, Node& node);
    void applyCanvas();
    void applyScissor();
    void deleteTexture(unsigned name);

    /// Makes room for a shape in the batch, and answers the index of its first vertex. Texture 0 is none.
    unsigned beginShape(unsigned texture, BlendFunc blend, std::size_t vertexCount);
    void addTriangle(unsigned a, unsigned b, unsigned c);
    void addQuad(unsigned texture, const Quad& inWindow, BlendFunc blend);
    void addPlainTriangle(const ColorVertex& a, const ColorVertex& b, const ColorVertex& c);
    void flush();

    std::unique_ptr<Gpu> gpu_;
    Upload upload_ = Upload::AtLoad;
    unsigned contextNumber_ = 0;  // tells the textures of a lost context from live ones
    bool rasterising_ = false;
    Canvas canvas_;
    Canvas fadeCanvas_;
    std::vector<Transform> transforms_{Transform()};
    std::vector<Rect> scissors_;
    Statistics statistics_;

    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    /// A software renderer may read a drawn batch's arrays later than the call that drew it, so they are filled again
    /// only in the next frame.
    struct Arrays {
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
    };
    std::vector<Arrays> drawnArrays_;
    std::vector<Arrays> spareArrays_;
    unsigned batchTexture_ = 0;
    BlendFunc batchBlend_;
};

}  // namespace engine

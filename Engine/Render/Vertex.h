#pragma once

// What the renderer is fed with.

#include <array>
#include <cstdint>

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"

namespace engine {

enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
};

/// A drawn pixel becomes source x `source` + what was there x `destination`.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

/// For premultiplied colours, which is what textures and sprites have.
inline constexpr BlendFunc kBlendNormal{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::SrcAlpha, BlendFactor::One};
inline constexpr BlendFunc kBlendMultiply{BlendFactor::Zero, BlendFactor::SrcColor};
inline constexpr BlendFunc kBlendStraightAlpha{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kBlendReplace{BlendFactor::One, BlendFactor::Zero};

/// A corner of a textured shape. `uv` runs from (0, 0) at the texture's top left to (1, 1).
struct Vertex {
    Point position;
    Point uv;
    Color4B color;
};

/// A corner of a plain shape. Its colour is not premultiplied.
struct ColorVertex {
    Point position;
    Color4F color;
};

enum class Corner { BottomLeft, BottomRight, TopLeft, TopRight };

/// Four vertices in the order of `Corner`.
using Quad = std::array<Vertex, 4>;

/// Channels are clamped to 0..1.
Color4B toBytes(Color4F color);
Color4F toFloats(Color4B color);
/// `opacity` is 0..255.
Color4B premultiplied(Color3B color, int opacity);

}  // namespace engine

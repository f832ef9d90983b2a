/*
 * Converts colours between bytes and floats, and premultiplies them.
 */
#include "Engine/Render/Vertex.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// NaN fails the comparison too and becomes 0.
std::uint8_t toByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0f) * 255)) : 0;
}

}  // namespace

Color4B toBytes(Color4F color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Color4F toFloats(Color4B color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

Color4B premultiplied(Color3B color, int opacity) {
    // Adding 127 rounds to the nearest value: channel 200 at opacity 127 gives 25527 / 255 = 100,
    // where plain division gives 99.
    const auto scaled = [opacity](int channel) { return static_cast<std::uint8_t>((channel * opacity + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), static_cast<std::uint8_t>(opacity)};
}

}  // namespace engine

/*
 * Colour values that compare channel by channel, with bytes from 0 to 255 or floats. A default
 * Color3B is white, while the two types with alpha default to all zeros, which is transparent
 * black.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color4B&) const = default;
};

/// Channels run from 0 to 1.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color4F&) const = default;
};

constexpr Color4F withAlpha(Color3B color, float alpha) {
    // Dividing by 255 makes a full channel exactly 1; kGray's 166 becomes about 0.651. The
    // channels are not multiplied by alpha.
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, alpha};
}

inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
inline constexpr Color3B kGray{166, 166, 166};
inline constexpr Color3B kRed{255, 0, 0};
inline constexpr Color3B kGreen{0, 255, 0};
inline constexpr Color3B kBlue{0, 0, 255};
inline constexpr Color3B kYellow{255, 255, 0};

}  // namespace engine

#pragma once

#include <vector>

#include "Baker/Graphics/Image.h"

namespace baker {

/// Pictures packed into one texture. Each has its edge pixels repeated around it, so that filtering never blends in a
/// neighbour, and identical pictures share one place.
struct Atlas {
    static constexpr int kLargestSide = 4096;

    /// Throws, blaming `where`, when the pictures do not fit.
    Atlas(const std::vector<Image>& pictures, const Location& where);

    Image texture;
    std::vector<PixelRect> places;  // one for each picture
};

}  // namespace baker

#pragma once

#include <string>

#include "Baker/Core/Bakery.h"
#include "Baker/Graphics/Image.h"

namespace baker {

struct ContactOptions {
    double zoom = 1;  // pixels to a unit
    Colour background{0.13, 0.67, 0.8};
    bool firstFramesOnly = false;
    std::string match;  // only names that hold this
};

/// The pictures of the sources that `bake` selects, side by side with their names, for looking at art. Recipes and
/// drawings are drawn afresh at the zoom; for other sources the baked pictures are shown.
Image drawContactSheet(const BakeOptions& bake, const Bakery& bakery, const ContactOptions& options);

}  // namespace baker

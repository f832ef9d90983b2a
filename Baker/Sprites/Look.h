#pragma once

#include <string>
#include <string_view>

#include "Baker/Graphics/Image.h"

namespace baker {

/// A change to a finished picture that derives a variant from it: "grey", "pressed", "tint #f80 0.5".
class Look {
public:
    Look(std::string_view text, const Location& where);

    /// `scale` is the picture's pixels to a unit.
    void apply(Image& image, double scale) const;

private:
    enum class Kind { Grey, Mix, Pressed, Fade, Outline };

    Kind kind_ = Kind::Grey;
    Colour colour_;
    double amount_ = 0;
};

}  // namespace baker

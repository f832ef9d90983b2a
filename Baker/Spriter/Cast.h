#pragma once

#include <string>
#include <vector>

#include "Baker/Core/Json.h"
#include "Baker/Graphics/Drawing.h"

namespace baker {

/// Spriter files are laid out for the largest display class.
inline constexpr double kSpriterScale = kDisplayClasses.back().scale;

/// An object of a widget at rest: an image, or the place of a nested widget. Lengths are in units, y up.
struct Actor {
    enum Folder { Images, Placeholders };

    std::string name;
    Json source;
    Folder folder = Images;
    std::vector<std::string> frames;  // an image's own frame, then those that animations switch to
    int firstFile = 0;                // within the folder; the other frames follow
    Point size;
    Point position;
    Point pivot{0.5, 0.5};
    Point scale{1, 1};
    double angle = 0;  // degrees, clockwise
    double opacity = 1;
    bool hidden = false;
};

/// A widget's objects from back to front.
using Cast = std::vector<Actor>;

}  // namespace baker

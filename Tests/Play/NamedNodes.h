#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Geometry.h"

namespace ombrelast {

/// Something on screen that a script can call by its frame name, its Spriter id or its text.
struct NamedNode {
    std::string name;  // with spaces in place of line breaks
    engine::Rect box;  // the part of it inside the window, in design units
};

/// Those of the running scene that can be seen, the topmost last.
std::vector<NamedNode> visibleNamedNodes();
std::optional<NamedNode> topmostNamedNode(const std::string& name);

}  // namespace ombrelast

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Geometry.h"

namespace engine {
class Node;
}

namespace ombrelast {

/// Something on screen that a script can call by its frame name, its Spriter id or its text.
struct NamedNode {
    std::string name;                    // with spaces in place of line breaks
    engine::Rect box;                    // the part of it inside the window, in design units
    const engine::Node* node = nullptr;  // lives no longer than the frame
};

/// Those of the running scene that can be seen, the topmost last.
std::vector<NamedNode> visibleNamedNodes();
std::optional<NamedNode> topmostNamedNode(const std::string& name);

}  // namespace ombrelast

#pragma once

// The decorations that answer a tap, with a sound or with something that they do.

#include "Classes/Prelude.h"

namespace ombrelast {

class VisualProp;

/// Lets the first such prop under the point answer. False when there is none. Of several props of one class, only the
/// level's last takes taps.
bool tapProps(const std::vector<Ref<VisualProp>>& props, std::string_view levelFile, Point point);

}  // namespace ombrelast

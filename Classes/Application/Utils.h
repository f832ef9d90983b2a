#pragma once

// The game's whole toolbox: the device scale, file names, geometry, texts and lists.

#include "Classes/Application/Utilities/CCRange.h"
#include "Classes/Application/Utilities/Collections.h"
#include "Classes/Application/Utilities/RepeatableRandom.h"
#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Application/Utilities/Shapes.h"
#include "Classes/Application/Utilities/Strings.h"

namespace ombrelast::Utils {

/// Leaves a line for the host's crash reports.
void bugSense(const std::string& breadcrumb);

}  // namespace ombrelast::Utils

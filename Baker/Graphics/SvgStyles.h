#pragma once

#include "Baker/Core/Xml.h"

namespace baker {

/// Turns a file's class rules and `style` attributes into plain attributes (a variable becomes one named "--name"), so
/// that a part carries its whole look when it is copied into another file.
void inlineStyles(Element& root);

}  // namespace baker

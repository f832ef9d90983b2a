/*
 * Computes the overlap and the span of two ranges through their exclusive ends.
 */
#include "Classes/Application/Utilities/CCRange.h"

#include <algorithm>

#include "Engine/Core/Text.h"

namespace ombrelast {

CCRange CCRange::intersectionRange(CCRange other) const {
    const unsigned start = std::max(location, other.location);
    const unsigned end = std::min(getMax(), other.getMax());
    // For {2, 3} and {10, 4} the end 5 lies before the start 10, and an unsigned 5 - 10 would
    // wrap.
    return {start, end > start ? end - start : 0};
}

CCRange CCRange::unionRange(CCRange other) const {
    const unsigned start = std::min(location, other.location);
    // Any gap is included: {2, 3} and {10, 4} give {2, 12}.
    return {start, std::max(getMax(), other.getMax()) - start};
}

std::string CCRange::description() const {
    return engine::format("{%u, %u}", location, length);
}

}  // namespace ombrelast

#pragma once

#include <string>

namespace ombrelast {

/// `length` whole numbers from `location` on. Sounds and angles read the pair as (first, last) instead, and say so.
struct CCRange {
    unsigned location = 0;
    unsigned length = 0;

    constexpr CCRange() = default;
    template <class Location, class Length>
    constexpr CCRange(Location location, Length length)
        : location(static_cast<unsigned>(location)), length(static_cast<unsigned>(length)) {}

    constexpr bool operator==(const CCRange&) const = default;
    constexpr bool equals(CCRange other) const { return *this == other; }
    constexpr void setRange(unsigned newLocation, unsigned newLength) { *this = {newLocation, newLength}; }

    /// One past the last number.
    constexpr unsigned getMax() const { return location + length; }
    constexpr bool containsLocation(unsigned number) const { return number >= location && number - location < length; }
    /// Of length 0 when the ranges do not overlap.
    CCRange intersectionRange(CCRange other) const;
    CCRange unionRange(CCRange other) const;
    /// "{7, 2}".
    std::string description() const;
};

/// Unlike `containsLocation`, this includes `location + length`.
constexpr bool valueIsInsideCCRange(float value, CCRange range) {
    return value >= static_cast<float>(range.location) && value <= static_cast<float>(range.getMax());
}

}  // namespace ombrelast

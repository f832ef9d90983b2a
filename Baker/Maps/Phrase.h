#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Baker/Core/Json.h"
#include "Baker/Maps/Geometry.h"

namespace baker {

/// One text of a level source, such as "palm 120,40 160,55 scale=.8 mirror": names, points and options in any order.
struct Phrase {
    /// `known` are the options it may have; one that stands without a value is a flag and reads 1.
    explicit Phrase(const Json& text, std::initializer_list<std::string_view> known = {});

    double number(const std::string& option, double fallback) const;
    bool has(const std::string& option) const { return options.contains(option); }

    // Each of these throws unless the phrase holds what it asks for.
    const std::string& name() const;
    Point point() const;
    const Polyline& line() const;
    /// The points taken in pairs, a centre and then the radii, turned by the option "turn".
    std::vector<Ellipse> ellipses() const;

    std::vector<std::string> names;
    Polyline points;
    std::map<std::string, std::string> options;
    Location where;
};

/// The phrases of the list under `key`; none when the object lacks it.
std::vector<Phrase> phrasesOf(const Json& object, std::string_view key, std::initializer_list<std::string_view> known);

}  // namespace baker

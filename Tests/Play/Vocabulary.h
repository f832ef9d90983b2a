#pragma once

// What scripts can say. A command or a field is added by defining a constant in any source of this folder; those that
// know the game go in Game/:
//
//     const Command kTapMap("tap-map", [](Driver& driver, Line& line) { driver.tap(mapToWindow(line.point())); });
//     const Field kLives("lives", [](Driver&) { return inLevel() ? FieldValue(lives()) : FieldValue(); });

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "Tests/Play/Driver.h"
#include "Tests/Play/Line.h"

namespace ombrelast {

/// Something that scripts call by name. Constructing one makes it known.
template <class Function>
class Term {
public:
    Term(const char* name, Function function) { all().emplace(name, std::move(function)); }

    static std::map<std::string, Function>& all() {
        static std::map<std::string, Function> terms;
        return terms;
    }
};

/// Its name is one word or two, such as "read font". It takes its arguments from the line, and must take them all.
using Command = Term<std::function<void(Driver&, Line&)>>;

/// Nothing while the field has no meaning, as the lives have none outside a level.
using FieldValue = std::variant<std::monostate, int, std::string>;
using Field = Term<std::function<FieldValue(Driver&)>>;

}  // namespace ombrelast

#pragma once

#include <string>
#include <vector>

#include "Baker/Core/Json.h"

namespace baker {

/// An object once for each column of its "each" table, with every `{name}` in its keys and texts filled in; the object
/// alone when it has no such table. Unless `valuesKey` is empty, each copy also gets the column's values in that
/// member.
std::vector<Json> repetitionsOf(const Json& entry, const std::string& valuesKey = {});

}  // namespace baker

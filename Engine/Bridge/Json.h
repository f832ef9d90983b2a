#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

namespace engine {

/// One line of JSON in which every text is a string. Bytes that are not UTF-8 become U+FFFD.
std::string toJson(const Value& value);

/// Numbers load as their text, true and false as "1" and "0". Nothing, and a warning that uses `name`, when the text
/// is malformed, huge or nested too deeply.
std::optional<Value> parseJson(std::string_view json, const std::string& name);

}  // namespace engine

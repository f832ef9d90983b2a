#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

/// printf into a string of any length. The pattern must be the program's own, never text from a file.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments);

/// The characters of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// A class's name without its namespace: `className(typeid(*scene))`.
std::string className(const std::type_info& type);

}  // namespace engine

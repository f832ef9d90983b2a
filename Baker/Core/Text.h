#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Baker/Core/Error.h"

// Helpers for texts and for paths, which are always relative and use '/'.
namespace baker {

std::string_view trimmed(std::string_view text);
/// The trimmed, non-empty pieces between any of the `separators`.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
std::string escapeXml(std::string_view text);
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t character);

/// At most four decimals and no trailing zeros.
std::string formatNumber(double value);
/// Throws unless the whole text is a number.
double parseNumber(std::string_view text, const Location& where);
/// Numbers separated by spaces or commas.
std::vector<double> parseNumbers(std::string_view text, const Location& where);

/// "a/b/c.sheet.json" has the folder "a/b/", the file name "c.sheet.json" and the stem "c".
std::string folderOf(std::string_view path);
std::string fileNameOf(std::string_view path);
std::string stemOf(std::string_view path);
/// `path` as seen from the file `from`; a leading '/' starts at the content folder instead.
std::string resolvePath(std::string_view from, std::string_view path);

}  // namespace baker

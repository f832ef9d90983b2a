#pragma once

// Texts, and the numbers, ranges and points written in them. Positions count bytes.

#include "Classes/Application/Utilities/CCRange.h"
#include "Classes/Prelude.h"

namespace ombrelast {
namespace Utils {

inline std::string intToString(int number) {
    return std::to_string(number);
}
/// With six significant digits.
std::string floatToString(float number);
inline std::string charToString(const char* text) {
    return text ? text : "";
}
// The number that a text starts with, or 0.
inline int stringToInt(std::string_view text) {
    return parseInt(text);
}
inline float stringToFloat(std::string_view text) {
    return parseFloat(text);
}
inline int charToInt(const char* text) {
    return parseInt(charToString(text));
}
inline float charToFloat(const char* text) {
    return parseFloat(charToString(text));
}
/// True only for "1".
inline bool stringToBool(std::string_view text) {
    return text == "1";
}
inline bool convertStringToBool(std::string_view text) {
    return stringToBool(text);
}

inline bool CCStringHasPrefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
inline bool CCStringHasSuffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}
inline bool isStartWithString(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
/// The position of `part`; -1 when it is absent.
int CCRangeFromString(std::string_view text, std::string_view part);

// Whatever lies beyond the end of the text is empty.
std::string subStringFromIndex(std::string_view text, size_t index);
std::string subStringToIndex(std::string_view text, size_t count);
std::string subStringWithRange(std::string_view text, CCRange range);
/// The text with the range replaced by the whole text.
std::string replaceWithRange(std::string_view text, CCRange range);
/// Replaces only the first occurrence.
std::string stringByReplacingOccurrencesOfString(std::string text, std::string_view target,
                                                 std::string_view replacement);
void replaceAllCharBy(std::string& text, std::string_view target, std::string_view replacement);
/// Without any occurrence of the character.
std::string trimByString(std::string text, char character);
/// Both change only the letters A to Z.
std::string toLowerCase(std::string text);
std::string toUpperCase(std::string text);

/// Drops empty pieces.
std::vector<std::string> splitString(std::string_view text, char separator);
/// Appends to `pieces`, keeping empty ones.
void split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);
/// The two halves of "{a,b}" or "{a-b}". False, with `pieces` empty, for any other form.
bool splitWithForm(std::string_view text, std::vector<std::string>& pieces);

/// "{3, 7}" is location 3 and length 7, "3-7" is location 3 and length 4, and anything else is (0, 0).
CCRange CCRangeFromString(std::string_view text);
std::string CCStringFromCCPoint(Point point);
/// An array of point texts, each multiplied by the factor.
Value arrayOfOffsetsByApplyingFactor(const Value& offsets, float factor);

}  // namespace Utils

namespace CCClassFromString {

/// The texts that start with the prefix, in order.
std::vector<std::string> findElementFromArray(const std::vector<std::string>& texts, std::string_view prefix);
/// Replaces every occurrence.
std::string replaceByString(std::string text, std::string_view from, std::string_view to);
inline bool hasSuffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}
inline std::string stringByAppendingString(const std::string& text, const std::string& tail) {
    return text + tail;
}
// Without white space at the start, at the end, or at both.
std::string ltrim(std::string_view text);
std::string rtrim(std::string_view text);
std::string trim(std::string_view text);

}  // namespace CCClassFromString
}  // namespace ombrelast

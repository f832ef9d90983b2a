/*
 * Cuts, replaces and parses short texts, mostly returning new strings; split and replaceAllCharBy
 * change what the caller passes in. The range parser rests on splitWithForm for the braced form
 * and on splitString for the plain one, and both of these go through split. The trimming functions
 * rely on the way the substring functions treat positions beyond the end.
 */
#include "Classes/Application/Utilities/Strings.h"

#include <algorithm>
#include <locale>
#include <sstream>

namespace ombrelast {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// Moves the letters `first` to `last` so that `first` becomes `newFirst`.
std::string shiftLetters(std::string text, char first, char last, char newFirst) {
    // Each letter keeps its distance from `first`: 'C' is 2 after 'A' and becomes 'c', 2 after
    // 'a'. Other bytes, including those of multi-byte characters in UTF-8, pass unchanged.
    for (char& character : text) {
        if (character >= first && character <= last) character = static_cast<char>(character - first + newFirst);
    }
    return text;
}

}  // namespace

namespace Utils {

std::string floatToString(float number) {
    std::ostringstream text;
    // Keeps the decimal point a "." whatever the program's global locale is.
    text.imbue(std::locale::classic());
    text << number;
    return text.str();
}

int CCRangeFromString(std::string_view text, std::string_view part) {
    const size_t position = text.find(part);
    return position == text.npos ? -1 : static_cast<int>(position);
}

std::string subStringFromIndex(std::string_view text, size_t index) {
    // substr throws when the start lies past the end, so the index is held to the text's size.
    // ltrim depends on this for npos.
    return std::string(text.substr(std::min(index, text.size())));
}

std::string subStringToIndex(std::string_view text, size_t count) {
    return std::string(text.substr(0, count));
}

std::string subStringWithRange(std::string_view text, CCRange range) {
    return subStringToIndex(subStringFromIndex(text, range.location), range.length);
}

std::string replaceWithRange(std::string_view text, CCRange range) {
    // "abcd" with location 1 and length 2 gives "a" + "abcd" + "d". The location is clamped
    // because replace throws beyond the end.
    return std::string(text).replace(std::min<size_t>(range.location, text.size()), range.length, text);
}

std::string stringByReplacingOccurrencesOfString(std::string text, std::string_view target,
                                                 std::string_view replacement) {
    // An empty target is found at position 0, so the replacement is then put in front of the text.
    if (const size_t position = text.find(target); position != text.npos)
        text.replace(position, target.size(), replacement);
    return text;
}

void replaceAllCharBy(std::string& text, std::string_view target, std::string_view replacement) {
    // An empty target matches at every position, so with an empty replacement the loop would never
    // end.
    if (target.empty()) return;
    // The search goes on behind the inserted text, so a replacement that contains the target, such
    // as "a" to "aa", is not replaced again.
    for (size_t at = text.find(target); at != text.npos; at = text.find(target, at + replacement.size())) {
        text.replace(at, target.size(), replacement);
    }
}

std::string trimByString(std::string text, char character) {
    std::erase(text, character);
    return text;
}

std::string toLowerCase(std::string text) {
    return shiftLetters(std::move(text), 'A', 'Z', 'a');
}

std::string toUpperCase(std::string text) {
    return shiftLetters(std::move(text), 'a', 'z', 'A');
}

std::vector<std::string> splitString(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    split(text, {&separator, 1}, pieces);
    std::erase(pieces, "");
    return pieces;
}

void split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces) {
    // An empty separator skips the loop, and the whole text becomes one piece.
    while (!separator.empty()) {
        const size_t end = text.find(separator);
        if (end == text.npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is a piece even when empty: "a,b," adds "a", "b" and "".
    pieces.emplace_back(text);
}

bool splitWithForm(std::string_view text, std::vector<std::string>& pieces) {
    pieces.clear();
    const size_t open = text.find('{');
    const size_t close = text.find('}');
    // A missing '{' makes `open` npos, the largest value, so the comparison catches that case too.
    if (close == text.npos || open > close) return false;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    // Refuses nested pairs: in "{{1,2},{3,4}}" the first '}' closes "{1,2", which still holds a
    // brace.
    if (inside.find('{') != inside.npos) return false;

    // A dash takes precedence over a comma, and the comma is tried only when there is no dash
    // inside.
    split(inside, inside.find('-') != inside.npos ? "-" : ",", pieces);
    if (pieces.size() != 2 || pieces[0].empty() || pieces[1].empty()) pieces.clear();
    return !pieces.empty();
}

CCRange CCRangeFromString(std::string_view text) {
    if (text.starts_with('{')) {
        std::vector<std::string> pair;
        return splitWithForm(text, pair) ? CCRange(parseInt(pair[0]), parseInt(pair[1])) : CCRange();
    }
    // Here the second number is an end, not a length, so "3-7" has length 7 - 3 = 4 and the
    // reversed "7-3" gives (0, 0). Because splitString drops empty pieces, "3-" yields one piece
    // and is refused.
    const std::vector<std::string> ends = splitString(text, '-');
    if (ends.size() != 2) return {};
    const int low = parseInt(ends[0]);
    const int high = parseInt(ends[1]);
    return high >= low ? CCRange(low, high - low) : CCRange();
}

std::string CCStringFromCCPoint(Point point) {
    return format("{%f, %f}", point.x, point.y);
}

Value arrayOfOffsetsByApplyingFactor(const Value& offsets, float factor) {
    Value scaled = Value::array();
    for (const Value& offset : offsets.items()) {
        // A null entry ends the list: the offsets after it are left out, not just the entry
        // itself.
        if (offset.isNull()) break;
        scaled.append(CCStringFromCCPoint(offset.asPoint() * factor));
    }
    return scaled;
}

}  // namespace Utils

namespace CCClassFromString {

std::vector<std::string> findElementFromArray(const std::vector<std::string>& texts, std::string_view prefix) {
    std::vector<std::string> found = texts;
    std::erase_if(found, [prefix](const std::string& text) { return !text.starts_with(prefix); });
    return found;
}

std::string replaceByString(std::string text, std::string_view from, std::string_view to) {
    Utils::replaceAllCharBy(text, from, to);
    return text;
}

std::string ltrim(std::string_view text) {
    // In a text of nothing but white space the search gives npos, which is clamped to the end and
    // leaves an empty text.
    return Utils::subStringFromIndex(text, text.find_first_not_of(kWhiteSpace));
}

std::string rtrim(std::string_view text) {
    // The 1 turns the last kept position into a count. When nothing is found, npos + 1 wraps to 0
    // and the result is empty.
    return Utils::subStringToIndex(text, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string trim(std::string_view text) {
    return ltrim(rtrim(text));
}

}  // namespace CCClassFromString
}  // namespace ombrelast

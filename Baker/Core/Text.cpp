/*
 * Small text helpers without shared state: cutting and replacing, UTF-8, numbers and relative
 * paths. Number lists go through split and then parseNumber, and the path helpers cut at the last
 * slash. Faults are thrown only by the number parsers, at the place the caller passes in.
 */
#include "Baker/Core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

namespace baker {

// The result points into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // The last piece has no separator after it, so npos is cut down to the size; start then
        // passes the end and the loop stops.
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto piece = trimmed(text.substr(start, end - start)); !piece.empty()) pieces.emplace_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends. `from` must
    // not be empty, since an empty text is found everywhere.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        // Continuation bytes, 10xxxxxx, each add six bits to the character begun before them. For
        // C3 A9 the lead leaves 3, and 3 << 6 | 0x29 is 0xE9.
        if ((byte & 0xC0) == 0x80 && !characters.empty()) {
            characters.back() = characters.back() << 6 | (byte & 0x3F);
        } else {
            const int payload = byte < 0x80 ? 0x7F : byte < 0xE0 ? 0x1F : byte < 0xF0 ? 0x0F : 0x07;
            characters += static_cast<char32_t>(byte & payload);
        }
    }
    return characters;
}

std::string encodeUtf8(char32_t character) {
    if (character < 0x80) return {static_cast<char>(character)};
    const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shift moves the marker bits into the low byte, C0, E0 or F0 for one to three following
    // bytes, and the cast drops the rest. 0x20AC has two following: E0 | 2 is E2, then come 82 and
    // AC.
    std::string bytes(1, static_cast<char>(0xFF80 >> following | character >> 6 * following));
    for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    return bytes;
}

std::string formatNumber(double value) {
    // Room for the longest double in fixed form: a sign, 309 digits, the point and four decimals.
    char buffer[400];
    std::string text(buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, 4).ptr);
    // The point stops the erasing, so 100.0000 becomes "100." and then "100", with its own zeros
    // intact.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    // A tiny negative value such as -0.00001 rounds to "-0.0000" and is cut to "-0".
    return text == "-0" ? "0" : text;
}

double parseNumber(std::string_view text, const Location& where) {
    const char* end = text.data() + text.size();
    double value = 0;
    // from_chars does not take a leading plus, so it is stepped over.
    const auto result = std::from_chars(text.data() + text.starts_with('+'), end, value);
    // The end pointer refuses "12px", the error code 1e999, and isfinite the words inf and nan,
    // which from_chars accepts.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        throw Error(where, "'" + std::string(text) + "' is not a number");
    }
    return value;
}

std::vector<double> parseNumbers(std::string_view text, const Location& where) {
    std::vector<double> numbers;
    for (const auto& piece : split(text, " ,\t\r\n")) numbers.push_back(parseNumber(piece, where));
    return numbers;
}

std::string folderOf(std::string_view path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0: the folder is empty here, and
    // fileNameOf returns the whole path.
    return std::string(path.substr(0, path.rfind('/') + 1));
}

std::string fileNameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string stemOf(std::string_view path) {
    const std::string name = fileNameOf(path);
    // Cuts at the first dot, so a compound ending goes as a whole; a name without a dot stays as
    // it is.
    return name.substr(0, name.find('.'));
}

std::string resolvePath(std::string_view from, std::string_view path) {
    // From "UI/menu/a.svg", "../b.png" joins to "UI/menu/../b.png" and normalizes to "UI/b.png".
    const std::string joined = path.starts_with('/') ? std::string(path.substr(1)) : folderOf(from).append(path);
    return std::filesystem::path(joined).lexically_normal().generic_string();
}

}  // namespace baker

/*
 * Builds strings from printf patterns, converts between UTF-8 and 32-bit characters, and shortens
 * type names. Formatting measures first and then writes into a string of that size. Decoding and
 * encoding share one table of the smallest character for each byte length: the decoder uses it to
 * reject overlong forms, the encoder to choose the length.
 */
#include "Engine/Core/Text.h"

#include <cxxabi.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The smallest character that needs each number of bytes.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

/// Takes one character off the front of `text`, or one byte when that is malformed.
char32_t takeCharacter(std::string_view& text) {
    // The text must not be empty. One byte is dropped up front, so every malformed case below
    // consumes just that byte and decoding resumes at the next.
    const std::string_view bytes = text;
    text.remove_prefix(1);
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. A count of 1 marks a
    // continuation byte, which cannot start a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || length > bytes.size()) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        character = character << 6 | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kFirstOfLength[length] || character > 0x10FFFF || surrogate) return kReplacement;
    text = bytes.substr(length);
    return character;
}

}  // namespace

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, std::va_list arguments) {
    if (!pattern) return {};
    std::va_list measured;
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // real write.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);
    // A negative length means a formatting error and gives an empty string.
    std::string text(std::max(length, 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int length = 4;
        while (character < kFirstOfLength[length]) --length;
        // Only the low byte survives the cast: for three bytes, 0xFF00 >> 3 is 0x1FE0, which
        // leaves the marker 0xE0.
        const unsigned lead = length == 1 ? 0 : 0xFF00u >> length;
        text += static_cast<char>(lead | character >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

std::string className(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence free as the deleter. It is null on
    // failure, and the raw type name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine

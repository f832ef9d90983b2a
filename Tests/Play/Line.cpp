/*
 * Takes the arguments of a script line from the front. Each read shortens text_, which is trimmed
 * again afterwards, so that empty means nothing is left to read. The view owns no characters, so
 * the text given to a Line must outlive it.
 */
#include "Tests/Play/Line.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include "Engine/Files/File.h"
#include "Engine/Files/FileSystem.h"

namespace ombrelast {
namespace {

constexpr std::string_view kSpaces = " \t\r";
/// Keeps counts of frames and pixels within an int.
constexpr double kLargestArgument = 1e7;

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

}  // namespace

void failCommand(const std::string& reason) {
    throw std::runtime_error(reason);
}

double toNumber(const std::string& word) {
    double number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // from_chars accepts "inf" and "nan", hence the check for finite values; "1.5x" fails because
    // the x is left over.
    if (error != std::errc() || stop != end || !std::isfinite(number)) failCommand("'" + word + "' is not a number");
    return number;
}

Line::Line(std::string_view text) : text_(trimmed(text)) {}

std::string Line::word() {
    if (empty()) failCommand("something is missing at the end");
    const bool isQuoted = text_.starts_with('"');
    if (isQuoted) text_.remove_prefix(1);
    const size_t end = isQuoted ? text_.find('"') : text_.find_first_of(kSpaces);
    if (isQuoted && end == std::string_view::npos) failCommand("a quote is not closed");
    std::string word(text_.substr(0, end));
    // At the last word end is npos, and npos + 1 would wrap to 0 and bring the same text back for
    // ever. After `"a b" 3` the 3 is left.
    text_ = end == std::string_view::npos ? "" : trimmed(text_.substr(end + 1));
    return word;
}

std::string Line::rest() {
    // Quotes go only if the second one ends the text: `"a" or "b"` stays as it is. Empty text goes
    // to word() to fail there.
    if (empty() || (text_.starts_with('"') && text_.find('"', 1) == text_.size() - 1)) return word();
    return std::string(std::exchange(text_, {}));
}

std::string Line::file() {
    const std::string name = rest();
    return engine::isReadableFile(name) ? name : engine::FileSystem::shared().find(name).value_or(name);
}

float Line::number() {
    const double number = toNumber(word());
    if (std::abs(number) > kLargestArgument) failCommand("a number is too large");
    return static_cast<float>(number);
}

float Line::seconds() {
    const float seconds = number();
    if (seconds < 0) failCommand("a time cannot be negative");
    return seconds;
}

engine::Point Line::point() {
    const float x = number();
    return {x, number()};
}

}  // namespace ombrelast

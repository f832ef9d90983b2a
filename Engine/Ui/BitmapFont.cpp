/*
 * Turns the text of a bitmap font into glyph, kerning and page tables. `load` resolves a path,
 * parses the file on first use and keeps the result, even a failure, for the life of the process.
 * `parse` feeds one line after another to `readLine`, which hands it to the reader for its kind; a
 * reader that answers false ends the parse. Checks that need the whole font wait for `isComplete`,
 * because the lines may come in any order.
 */
#include "Engine/Ui/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Files/File.h"
#include "Engine/Files/FileSystem.h"

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr int kMaxPages = 64;
/// The last code point, and more than any measurement.
constexpr float kLargestNumber = 0x10FFFF;

/// Cuts off and answers what stands before the first of `stops`.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    // Without a stop the search gives npos, and `substr` then takes all that is left. The stop
    // itself stays in `text` for the caller to skip.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

void skipBlanks(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
}

bool skip(std::string_view& text, char character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

std::uint64_t pairKey(char32_t first, char32_t second) {
    // Widened before the shift, so that the first code point keeps the upper 32 bits: 65 and 86
    // give 65 * 2^32 + 86, and the reverse pair gives another key.
    return std::uint64_t{first} << 32 | second;
}

}  // namespace

/// One line of a font: a word that tells its kind, then fields of the form key=value or key="value".
class BitmapFont::Line {
public:
    explicit Line(std::string_view text) : fields_(text) {
        skipBlanks(fields_);
        kind_ = takeUntil(fields_, kBlanks);
    }

    std::string_view kind() const { return kind_; }

    /// Empty when the field is missing or its quote is never closed.
    std::string_view text(std::string_view key) const {
        std::string_view rest = fields_;
        for (skipBlanks(rest); !rest.empty(); skipBlanks(rest)) {
            const std::string_view name = takeUntil(rest, "= \t\r");
            if (!skip(rest, '=')) continue;
            const bool quoted = skip(rest, '"');
            const std::string_view value = takeUntil(rest, quoted ? "\"" : kBlanks);
            if (quoted && !skip(rest, '"')) break;
            // Tested only after the value is consumed, so that words inside a quoted value are not
            // taken for keys. The first match wins.
            if (name == key) return value;
        }
        return {};
    }

    /// False when the field is missing or no sound number.
    bool read(std::string_view key, float& number) const {
        const std::string_view digits = text(key);
        const char* end = digits.data() + digits.size();
        const auto result = std::from_chars(digits.data(), end, number);
        // The whole text must be a number, so `12px` fails, and so does an empty text. NaN fails
        // too, since it compares false. The bound keeps the readers' casts to integers in range.
        return result.ec == std::errc() && result.ptr == end && std::abs(number) <= kLargestNumber;
    }

private:
    std::string_view kind_;
    std::string_view fields_;
};

const BitmapFont* BitmapFont::load(const std::string& file) {
    // Never destroyed, and a map's entries do not move, so the pointers handed out stay valid
    // until the process ends.
    static auto* const fonts = new std::map<std::string, std::optional<BitmapFont>>;

    const std::optional<std::string> path = FileSystem::shared().require(file);
    if (!path) return nullptr;
    const auto [entry, isNew] = fonts->try_emplace(*path);
    std::optional<BitmapFont>& font = entry->second;
    // An unreadable file is parsed as empty text, which fails for want of a line height. The empty
    // entry is kept: later calls report again but do not read again.
    if (isNew) font = parse(readFile(*path).value_or(""), *path);
    if (!font) reportProblem("Damaged font: %s", path->c_str());
    return font ? &*font : nullptr;
}

// The counts that a font announces are ignored, as tools often get them wrong.
std::optional<BitmapFont> BitmapFont::parse(std::string_view text, const std::string& path) {
    BitmapFont font;
    font.path_ = path;
    for (int number = 1; !text.empty(); ++number, skip(text, '\n')) {
        if (font.readLine(Line(takeUntil(text, "\n")))) continue;
        logWarning("%s: line %d of the font is damaged", path.c_str(), number);
        return std::nullopt;
    }
    if (font.isComplete()) return font;
    logWarning("%s: the font lacks its line height, its characters or a page", path.c_str());
    return std::nullopt;
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings_.find(pairKey(first, second));
    return found == kernings_.end() ? 0 : found->second;
}

bool BitmapFont::readLine(const Line& line) {
    if (line.kind() == "common") return line.read("lineHeight", lineHeight_);
    if (line.kind() == "page") return readPage(line);
    if (line.kind() == "char") return readGlyph(line);
    if (line.kind() == "kerning") return readKerning(line);
    // Other kinds, blank lines among them, are accepted and ignored.
    return true;
}

bool BitmapFont::readPage(const Line& line) {
    float id = 0;
    const std::string_view file = line.text("file");
    if (!line.read("id", id) || id < 0 || id >= kMaxPages || file.empty()) return false;
    const auto page = static_cast<std::size_t>(id);
    // Pages may come in any order: page 2 alone gives three entries, two of them empty, which
    // `isComplete` rejects unless later lines fill them.
    pages_.resize(std::max(pages_.size(), page + 1));
    pages_[page] = folderOf(path_).append(file);
    return true;
}

bool BitmapFont::readGlyph(const Line& line) {
    Glyph glyph;
    Rect& rect = glyph.rect;
    float id = 0;
    float page = 0;
    const bool complete = line.read("id", id) && line.read("x", rect.origin.x) && line.read("y", rect.origin.y) &&
                          line.read("width", rect.size.width) && line.read("height", rect.size.height) &&
                          line.read("xoffset", glyph.offset.x) && line.read("yoffset", glyph.offset.y) &&
                          line.read("xadvance", glyph.advance) &&
                          (line.text("page").empty() || line.read("page", page));
    // Offsets and advance may be negative, but the rectangle and page number may not.
    if (!complete || std::min({rect.origin.x, rect.origin.y, rect.size.width, rect.size.height, page}) < 0)
        return false;
    glyph.page = static_cast<int>(page);
    // Some tools add a stand-in for missing characters under the id -1.
    if (id >= 0) glyphs_[static_cast<char32_t>(id)] = glyph;
    return true;
}

bool BitmapFont::readKerning(const Line& line) {
    float first = 0;
    float second = 0;
    float amount = 0;
    if (!line.read("first", first) || !line.read("second", second) || !line.read("amount", amount)) return false;
    if (first < 0 || second < 0) return true;
    kernings_[pairKey(static_cast<char32_t>(first), static_cast<char32_t>(second))] = amount;
    return true;
}

bool BitmapFont::isComplete() const {
    // A font without page lines fails here too, as page 0 then lies beyond the empty list.
    const auto hasPage = [this](const auto& entry) { return entry.second.page < std::ssize(pages_); };
    return lineHeight_ > 0 && !glyphs_.empty() && std::ranges::all_of(glyphs_, hasPage) &&
           std::ranges::none_of(pages_, &std::string::empty);
}

}  // namespace engine

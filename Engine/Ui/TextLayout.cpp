/*
 * Breaks a text into lines for a bitmap font and finds the centre of each glyph. The first pass
 * only measures and yields index ranges; the second writes every line again with a new pen, since
 * alignment needs the width of the widest line. Both passes use the same pen rules, so kerning and
 * fallbacks agree.
 */
#include "Engine/Ui/TextLayout.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"

namespace engine {
namespace {

constexpr char32_t kNoBreakSpace = 0xA0;

// A carriage return without a glyph is dropped silently, and a tab or no-break space borrows the
// space. The result is still null when the font has no "?" either.
const BitmapFont::Glyph* glyphFor(char32_t character, const BitmapFont& font) {
    if (const BitmapFont::Glyph* glyph = font.findGlyph(character)) return glyph;
    if (character == '\r') return nullptr;
    if (character == kNoBreakSpace || character == '\t') return glyphFor(' ', font);
    reportProblem("Missing glyph U+%04X in the font %s", static_cast<unsigned>(character), font.getPath().c_str());
    return font.findGlyph('?');
}

/// Moves along one line, character by character.
class Pen {
public:
    explicit Pen(const BitmapFont& font) : font_(font) {}

    float x() const { return x_; }

    /// Answers the glyph, null when there is none; `start` is where it stands.
    const BitmapFont::Glyph* write(char32_t character, float& start) {
        const BitmapFont::Glyph* glyph = glyphFor(character, font_);
        if (!glyph) return nullptr;
        // A character without a glyph has returned by now, so kerning joins the neighbours on both
        // sides of it.
        start = x_ + font_.kerning(std::exchange(previous_, character), character);
        x_ = start + glyph->advance;
        return glyph;
    }

private:
    const BitmapFont& font_;
    float x_ = 0;
    char32_t previous_ = 0;
};

/// The characters from `begin` up to `end`. The spaces at which a line was broken belong to it but add no width.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
};

// With advances of 10, no kerning and a limit of 55, "aa bb cc" breaks at the first "c": the pen
// stands at 70, and the line returned ends at index 6 with the width 50, measured before the
// space.
Line nextLine(std::u32string_view text, std::size_t begin, const BitmapFont& font, float maxWidth) {
    Pen pen(font);
    std::optional<Line> lastBreak;
    std::optional<float> wordEnd;
    std::size_t i = begin;
    for (; i < text.size() && text[i] != '\n'; ++i) {
        float start = 0;
        if (!pen.write(text[i], start) || text[i] == ' ') continue;
        // Needs an earlier word, so leading spaces offer no break and a broken line is never
        // empty. That keeps breakLines() moving forward.
        if (wordEnd && text[i - 1] == ' ') lastBreak = Line{begin, i, *wordEnd};
        wordEnd = pen.x();
        if (lastBreak && maxWidth > 0 && pen.x() > maxWidth) return *lastBreak;
    }
    return {begin, i, pen.x()};
}

std::vector<Line> breakLines(std::u32string_view text, const BitmapFont& font, float maxWidth) {
    std::vector<Line> lines{nextLine(text, 0, font, maxWidth)};
    while (lines.back().end < text.size()) {
        const std::size_t end = lines.back().end;
        // A newline is skipped, while a break at spaces resumes at the next word. A text that ends
        // in a newline gets an empty last line.
        lines.push_back(nextLine(text, text[end] == '\n' ? end + 1 : end, font, maxWidth));
    }
    return lines;
}

float indent(float spare, TextAlignment alignment) {
    switch (alignment) {
        // Rounded down to a whole unit: 15 to spare gives 7.
        case TextAlignment::Center: return std::floor(spare / 2);
        case TextAlignment::Right: return spare;
        case TextAlignment::Left: break;
    }
    return 0;
}

}  // namespace

TextLayout::TextLayout(std::string_view utf8, const BitmapFont& font, float maxWidth, TextAlignment alignment) {
    const std::u32string text = decodeUtf8(utf8);
    if (text.empty()) return;
    const std::vector<Line> lines = breakLines(text, font, maxWidth);
    size = {std::ranges::max(lines, {}, &Line::width).width, font.getLineHeight() * static_cast<float>(lines.size())};

    characters.reserve(text.size());
    float top = size.height;
    for (const Line& line : lines) {
        const float left = indent(size.width - line.width, alignment);
        Pen pen(font);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            float start = 0;
            const BitmapFont::Glyph* glyph = pen.write(text[i], start);
            if (!glyph) continue;
            const Point toCenter = glyph->offset + glyph->rect.size.center();
            // The index counts newlines and characters without a glyph too. Glyph offsets run down
            // from the top of the line, while the result is measured upwards, hence the
            // subtraction.
            characters.push_back({static_cast<int>(i), glyph, {left + start + toCenter.x, top - toCenter.y}});
        }
        top -= font.getLineHeight();
    }
}

}  // namespace engine

// The input is a bitmap font. What loads has finite measurements, and a page for every glyph of the game's languages.

#include "Tests/Fuzz/Harness.h"

namespace ombrelast::fuzzing {
namespace {

/// Up to the end of Latin Extended-A, which holds every letter of the five languages.
constexpr char32_t kLastCharacter = 0x17F;

}  // namespace

void testInput(std::string_view input) {
    const std::optional<BitmapFont> font = BitmapFont::parse(input, "Fonts/input.fnt");
    if (!font) return;
    require(std::isfinite(font->getLineHeight()) && font->getLineHeight() > 0, "the line height is a length");
    for (char32_t character = 0; character <= kLastCharacter; ++character) {
        const BitmapFont::Glyph* glyph = font->findGlyph(character);
        if (!glyph) continue;
        require(glyph->page >= 0 && glyph->page < std::ssize(font->getPages()), "a glyph's page exists");
        require(std::isfinite(font->kerning('A', character) + font->kerning(character, 'V') + glyph->advance +
                              glyph->offset.length() + glyph->rect.maxX() + glyph->rect.maxY()),
                "measurements are finite");
    }
}

}  // namespace ombrelast::fuzzing

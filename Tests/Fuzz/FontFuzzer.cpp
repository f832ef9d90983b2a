// The input is a bitmap font. What loads has finite measurements, and a page for every glyph.

#include "Tests/Fuzz/Harness.h"

namespace ombrelast::fuzzing {

void testInput(std::string_view input) {
    const std::optional<BitmapFont> font = BitmapFont::parse(input, "Fonts/input.fnt");
    if (!font) return;
    for (const char32_t character : std::u32string_view(U" ?AVé")) {
        const BitmapFont::Glyph* glyph = font->findGlyph(character);
        if (!glyph) continue;
        require(glyph->page >= 0 && glyph->page < std::ssize(font->getPages()), "a glyph's page exists");
        require(std::isfinite(font->getLineHeight() + font->kerning('A', character) + glyph->advance +
                              glyph->offset.length() + glyph->rect.maxX() + glyph->rect.maxY()),
                "measurements are finite");
    }
}

}  // namespace ombrelast::fuzzing

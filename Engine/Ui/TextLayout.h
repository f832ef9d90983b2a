#pragma once

#include <string_view>
#include <vector>

#include "Engine/Ui/BitmapFont.h"
#include "Engine/Ui/Label.h"

namespace engine {

/// Where the characters of a text go in a bitmap font.
struct TextLayout {
    struct Character {
        /// Among all characters of the text.
        int index;
        const BitmapFont::Glyph* glyph;
        /// From the lower left corner of the text.
        Point center;
    };

    /// Lines are broken at spaces to fit a positive `maxWidth`; a word that is wider stays whole. A character that the
    /// font lacks is reported and shown as "?".
    TextLayout(std::string_view text, const BitmapFont& font, float maxWidth, TextAlignment alignment);

    std::vector<Character> characters;
    /// Zero for an empty text.
    Size size;
};

}  // namespace engine

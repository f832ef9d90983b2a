#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Geometry.h"

namespace engine {

/// The measurements of a font in the BMFont text format (".fnt"), in pixels.
class BitmapFont {
public:
    struct Glyph {
        /// In its page, from the top left.
        Rect rect;
        /// From the pen at the top of the line to the glyph's top left, y down.
        Point offset;
        float advance = 0;
        int page = 0;
    };

    /// A font found through the search paths, read once and kept. Null, reported, when it is missing or damaged.
    static const BitmapFont* load(const std::string& file);
    /// Nothing, with a warning that names `path`, for damaged text. Pages lie in the folder of `path`.
    static std::optional<BitmapFont> parse(std::string_view text, const std::string& path);

    const std::string& getPath() const { return path_; }
    float getLineHeight() const { return lineHeight_; }
    int getGlyphCount() const { return static_cast<int>(glyphs_.size()); }
    const Glyph* findGlyph(char32_t character) const;
    float kerning(char32_t first, char32_t second) const;
    /// The paths of the pictures, by page number.
    const std::vector<std::string>& getPages() const { return pages_; }

private:
    class Line;

    bool readLine(const Line& line);
    bool readPage(const Line& line);
    bool readGlyph(const Line& line);
    bool readKerning(const Line& line);
    bool isComplete() const;

    std::string path_;
    float lineHeight_ = 0;
    std::vector<std::string> pages_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace engine

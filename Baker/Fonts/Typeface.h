#pragma once

#include <memory>
#include <string>

#include "Baker/Graphics/Drawing.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace baker {

/// An installed typeface, read for its outlines. Lengths are in ems, with y down from the baseline.
class Typeface {
public:
    struct Glyph {
        double advance = 0;
        Box box;
    };

    /// Throws when that family and style is not installed, rather than taking a look-alike.
    Typeface(const std::string& family, const std::string& style, const Location& where);

    /// Raises every accent by that much and parts a pair of dots by as much, so that an outline cannot fuse them.
    void setAccentGap(double ems) { accentGap_ = ems; }

    /// Throws for a character that the typeface lacks.
    Glyph measure(char32_t character);
    /// Adds the character's outline to the context's path.
    void trace(char32_t character, cairo_t* context);

private:
    /// An ellipsis that the typeface lacks is made of three full stops.
    bool lacksEllipsis(char32_t character) const;
    void load(char32_t character);

    Location where_;
    double accentGap_ = 0;
    std::shared_ptr<FT_LibraryRec_> library_;
    FT_FaceRec_* face_ = nullptr;  // owned by the library
};

}  // namespace baker

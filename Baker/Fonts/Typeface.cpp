/*
 * Finds an installed font file through fontconfig, reads its glyphs with FreeType and adds their
 * outlines to a cairo path. Glyphs are loaded unscaled, in font units, then converted to ems with
 * y turned downwards. The face holds one glyph at a time, so measuring and tracing each load the
 * character afresh, and both see the same raised accents.
 */
#include "Baker/Fonts/Typeface.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <vector>

#include "Baker/Core/Text.h"

namespace baker {
namespace {

/// Empty when no installed file has that family and style.
std::string findFontFile(const std::string& family, const std::string& style) {
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_STYLE, FcTypeString,
                                        style.c_str(), nullptr);
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
    // Lists only fonts that match the pattern, where FcFontMatch would offer the nearest
    // substitute.
    FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
    std::set<std::string> files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        // The pointer belongs to the pattern, so the name is copied before the font set is
        // destroyed.
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files.emplace(reinterpret_cast<char*>(file));
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    // The set is sorted, so the choice among several files does not depend on the order of
    // fontconfig's list.
    return files.empty() ? "" : *files.begin();
}

cairo_t* contextOf(void* user) {
    return static_cast<cairo_t*>(user);
}

// FreeType does not announce the end of a contour, so each new one closes the one before.
int moveTo(const FT_Vector* to, void* user) {
    cairo_close_path(contextOf(user));
    cairo_move_to(contextOf(user), to->x, to->y);
    return 0;
}

int lineTo(const FT_Vector* to, void* user) {
    cairo_line_to(contextOf(user), to->x, to->y);
    return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    double x = 0, y = 0;
    cairo_get_current_point(contextOf(user), &x, &y);
    // Cairo has only cubic curves, so both control points lie two thirds of the way to the
    // quadratic one: from (0, 0) by (3, 6) to (6, 0) they are (2, 4) and (4, 4).
    cairo_curve_to(contextOf(user), (x + 2 * control->x) / 3, (y + 2 * control->y) / 3, (to->x + 2 * control->x) / 3.0,
                   (to->y + 2 * control->y) / 3.0, to->x, to->y);
    return 0;
}

int cubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
    cairo_curve_to(contextOf(user), first->x, first->y, second->x, second->y, to->x, to->y);
    return 0;
}

constexpr std::u32string_view kAccented = U"ÀÁÂÄÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜŸàáâäèéêëìíîïñòóôöùúûüÿ";

/// An accent is made of the contours that lie wholly in the top third of the letter's height.
void moveAccent(FT_Outline& outline, FT_Pos gap) {
    FT_BBox letter;
    FT_Outline_Get_CBox(&outline, &letter);
    std::vector<std::span<FT_Vector>> marks;
    // `contours` holds the index of each contour's last point, so the next begins one further.
    for (int i = 0, first = 0; i < outline.n_contours; first = outline.contours[i++] + 1) {
        const std::span contour(outline.points + first, outline.points + outline.contours[i] + 1);
        // With a top at 900, a contour counts as a mark when its lowest point is above 600.
        if (std::ranges::min(contour, {}, &FT_Vector::y).y > letter.yMax * 2 / 3) marks.push_back(contour);
    }
    // Puts the left mark of a pair first: with a gap of 50 it moves 25 left and the other 25
    // right, and both rise by 50. A single mark only rises.
    std::ranges::sort(marks, {}, [](std::span<FT_Vector> mark) { return mark.front().x; });
    FT_Pos sideways = marks.size() == 2 ? -gap / 2 : 0;
    for (const std::span<FT_Vector> mark : marks) {
        for (FT_Vector& point : mark) point = {point.x + sideways, point.y + gap};
        sideways = -sideways;
    }
}

}  // namespace

Typeface::Typeface(const std::string& family, const std::string& style, const Location& where) : where_(where) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw Error(where, "FreeType cannot start");
    // Freeing the library frees its faces too, also when the constructor throws further down.
    library_.reset(library, FT_Done_FreeType);
    const std::string file = findFontFile(family, style);
    if (file.empty() || FT_New_Face(library, file.c_str(), 0, &face_) != 0) {
        throw Error(where, "the typeface " + family + " " + style + " is not installed");
    }
}

void Typeface::load(char32_t character) {
    // A no-break space borrows the glyph of the plain space. Index 0 means that the face lacks the
    // character.
    const FT_UInt index = FT_Get_Char_Index(face_, character == U'\u00A0' ? U' ' : character);
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0) {
        throw Error(where_, std::string(face_->family_name) + " has no '" + encodeUtf8(character) + "'");
    }
    if (kAccented.find(character) != kAccented.npos) {
        // This changes only the loaded glyph, so the gap does not add up over repeated loads.
        moveAccent(face_->glyph->outline, std::lround(accentGap_ * face_->units_per_EM));
    }
}

bool Typeface::lacksEllipsis(char32_t character) const {
    return character == U'…' && FT_Get_Char_Index(face_, character) == 0;
}

Typeface::Glyph Typeface::measure(char32_t character) {
    if (lacksEllipsis(character)) {
        Glyph dots = measure('.');
        // From the first dot's left edge to the third's right: with an advance of 0.25 and a dot
        // 0.1 wide, the width is 0.6.
        dots.box.width += 2 * dots.advance;
        dots.advance *= 3;
        return dots;
    }
    load(character);
    FT_BBox box;
    FT_Outline_Get_CBox(&face_->glyph->outline, &box);
    const double em = face_->units_per_EM;
    // The top is the negated yMax: a glyph from -200 to 700 in an em of 1000 gets y -0.7 and
    // height 0.9.
    return {face_->glyph->metrics.horiAdvance / em,
            {box.xMin / em, -box.yMax / em, (box.xMax - box.xMin) / em, (box.yMax - box.yMin) / em}};
}

void Typeface::trace(char32_t character, cairo_t* context) {
    if (lacksEllipsis(character)) {
        cairo_save(context);
        for (int dot = 0; dot < 3; ++dot) {
            trace('.', context);
            // Moves the pen for the next dot; the dots already in the path stay where they are.
            cairo_translate(context, measure('.').advance, 0);
        }
        cairo_restore(context);
        return;
    }
    load(character);
    constexpr FT_Outline_Funcs kSteps{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    cairo_save(context);
    cairo_scale(context, 1.0 / face_->units_per_EM, -1.0 / face_->units_per_EM);
    FT_Outline_Decompose(&face_->glyph->outline, &kSteps, context);
    // Closes the last contour, which no further moveTo follows.
    cairo_close_path(context);
    cairo_restore(context);
}

}  // namespace baker

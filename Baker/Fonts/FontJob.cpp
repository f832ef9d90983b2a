/*
 * Renders a typeface into bitmap fonts, one picture and one text description for each size. The
 * typeface and style are read once and shared by all sizes. For a size, each character is measured
 * to a pixel box and drawn into its own image; the images are then packed into an atlas and
 * described. Boxes, pictures and atlas places all follow the order of kAlphabet and are matched by
 * index.
 */
#include "Baker/Fonts/FontJob.h"

#include <cairo.h>

#include <cmath>
#include <sstream>

#include "Baker/Core/Text.h"
#include "Baker/Data/Alphabet.h"
#include "Baker/Fonts/Typeface.h"
#include "Baker/Graphics/Atlas.h"

namespace baker {
namespace {

/// How a font looks at any size. Lengths are in ems.
struct Style {
    // Without a "shade" the letters get the fill colour throughout.
    explicit Style(const Json& source)
        : fill(Colour::parse(source.string("fill", "#fff"), source.where)),
          shade(Colour::parse(source.string("shade", source.string("fill", "#fff")), source.where)),
          ink(Colour::parse(source.string("ink", "#321"), source.where)),
          outline(source.number("outline", 0)),
          drop(source.number("drop", 0)),
          spacing(source.number("spacing", 0)),
          lineHeight(source.number("lineHeight", 1.15)) {}

    Colour fill, shade, ink;
    double outline, drop, spacing, lineHeight;
};

void setColour(cairo_t* context, const Colour& colour) {
    cairo_set_source_rgb(context, colour.red, colour.green, colour.blue);
}

/// One size of a font.
class FontWriter {
public:
    // The typeface and style are held by reference and must outlive the writer.
    FontWriter(Typeface& typeface, const Style& style, double size)
        : typeface_(typeface), style_(style), size_(size), capHeight_(typeface.measure('H').box.height) {}

    void write(Job& job, const std::string& stem) {
        std::vector<PixelRect> boxes;
        std::vector<Image> pictures;
        for (const char32_t character : kAlphabet) {
            boxes.push_back(boxOf(character));
            pictures.push_back(draw(character, boxes.back()));
        }
        const Atlas atlas(pictures, {job.source()});
        job.write(stem + ".png", atlas.texture.toPng());
        job.write(stem + ".fnt", describe(fileNameOf(stem), atlas, boxes));
    }

private:
    int pixels(double ems) const { return static_cast<int>(std::lround(ems * size_)); }

    /// From the pen on the baseline, with a clear pixel all round.
    PixelRect boxOf(char32_t character) {
        const Box box = typeface_.measure(character).box;
        // A character without an outline, such as a space, gets an empty picture and counts only
        // by its advance.
        if (box.width == 0) return {};
        const double margin = style_.outline * size_ + 1;
        // Edges round outwards so that no partly covered pixel is cut. At size 20 with an outline
        // of 0.05 the margin is 2, so a letter from 0.06 to 0.56 em spans -1 to 14. The drop
        // extends only the bottom.
        const int left = std::floor(box.x * size_ - margin), top = std::floor(box.y * size_ - margin);
        return {left, top, static_cast<int>(std::ceil((box.x + box.width) * size_ + margin)) - left,
                static_cast<int>(std::ceil((box.y + box.height + style_.drop) * size_ + margin)) - top};
    }

    Image draw(char32_t character, const PixelRect& box) {
        Image image(box.width, box.height);
        if (box.width == 0) return image;
        image.paint([&](cairo_t* context) {
            // The shift is in pixels and so precedes the scale. From here on, one unit is an em
            // and the origin is the pen on the baseline.
            cairo_translate(context, -box.x, -box.y);
            cairo_scale(context, size_, size_);
            if (style_.outline > 0) {
                // The lowered outline goes first, so that the one around the letter covers it, and
                // the letter's own fill comes last.
                for (const double lower : {style_.drop, 0.0}) drawOutline(context, character, lower);
            }
            typeface_.trace(character, context);
            // Two flat tones that meet a little below the middle of a capital.
            const double split = -0.38 * capHeight_, pixel = 1 / size_;
            // The gradient is two pixels long, which softens the seam. Beyond its ends cairo
            // extends the end colours: fill above, shade below.
            cairo_pattern_t* tones = cairo_pattern_create_linear(0, split - pixel, 0, split + pixel);
            cairo_pattern_add_color_stop_rgb(tones, 0, style_.fill.red, style_.fill.green, style_.fill.blue);
            cairo_pattern_add_color_stop_rgb(tones, 1, style_.shade.red, style_.shade.green, style_.shade.blue);
            cairo_set_source(context, tones);
            cairo_fill(context);
            cairo_pattern_destroy(tones);
        });
        return image;
    }

    void drawOutline(cairo_t* context, char32_t character, double lower) {
        cairo_save(context);
        cairo_translate(context, 0, lower);
        typeface_.trace(character, context);
        setColour(context, style_.ink);
        // A stroke is centred on the contour, so half of this width lies outside the letter.
        cairo_set_line_width(context, 2 * style_.outline);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        // Preserving the path lets the fill close the inside. That fill then clears the path,
        // which cairo_restore would not do, so the next trace starts empty.
        cairo_stroke_preserve(context);
        cairo_fill(context);
        cairo_restore(context);
    }

    std::string describe(const std::string& name, const Atlas& atlas, const std::vector<PixelRect>& boxes) {
        // Capitals sit in the middle of the line, so that a centred label looks centred.
        const int base = pixels((style_.lineHeight + capHeight_) / 2);
        std::ostringstream text;
        text << "info face=\"" << name << "\" size=" << pixels(1) << " unicode=1 padding=0,0,0,0 spacing=2,2\n"
             << "common lineHeight=" << pixels(style_.lineHeight) << " base=" << base
             << " scaleW=" << atlas.texture.width() << " scaleH=" << atlas.texture.height() << " pages=1 packed=0\n"
             << "page id=0 file=\"" << name << ".png\"\n"
             << "chars count=" << kAlphabet.size() << "\n";
        for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
            const PixelRect& place = atlas.places[i];
            // Offsets place the picture from the pen and the top of the line: with a base of 37, a
            // box that starts at -30 gets a yoffset of 7.
            text << "char id=" << static_cast<int>(kAlphabet[i]) << " x=" << place.x << " y=" << place.y
                 << " width=" << place.width << " height=" << place.height << " xoffset=" << boxes[i].x
                 << " yoffset=" << base + boxes[i].y
                 << " xadvance=" << pixels(typeface_.measure(kAlphabet[i]).advance + style_.spacing)
                 << " page=0 chnl=15\n";
        }
        return text.str();
    }

    Typeface& typeface_;
    const Style& style_;
    double size_;
    double capHeight_;
};

}  // namespace

void bakeFont(Job& job) {
    const Json source = job.readJson(job.source());
    source.allowKeys(
        {"family", "style", "fill", "shade", "ink", "outline", "drop", "spacing", "lineHeight", "accentGap", "sizes"});
    Typeface typeface(source.at("family").string(), source.string("style", "Regular"), source.at("family").where);
    // Must precede the writers, since the gap changes both the boxes and the shapes of accented
    // letters.
    typeface.setAccentGap(source.number("accentGap", 0));
    const Style style(source);
    // Each key names the output files, relative to the source, and its number is the size in
    // pixels.
    for (const Json& size : source.at("sizes").members()) {
        if (size.number() < 1) size.fail("a font's size is at least one pixel");
        FontWriter(typeface, style, size.number()).write(job, resolvePath(job.source(), size.key));
    }
}

}  // namespace baker

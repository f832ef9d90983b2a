/*
 * Collects pictures as labelled cells and lays them out on one sheet. drawContactSheet walks the
 * selected sources and decides for each whether to render its recipe, show its baked files or draw
 * its parts. The collector appends the cells in that order, and draw() then places and paints
 * them. A source that throws an Error is reported and skipped, and the sheet goes on without it.
 */
#include "Baker/Preview/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "Baker/Core/Files.h"
#include "Baker/Core/Text.h"
#include "Baker/Sprites/Recipe.h"

namespace baker {
namespace {

constexpr int kGap = 6;
constexpr int kLabelHeight = 14;
constexpr int kLetterWidth = 6;
constexpr double kPartMargin = 6;  // units, for strokes

// Keeps references to the sources and options, so both must outlive it. draw() belongs after the
// last add call, because the width of the sheet depends on all the cells.
class Collector {
public:
    Collector(Sources& sources, const ContactOptions& options) : sources_(sources), options_(options) {}

    void addRecipe(const std::string& source) {
        Job job(sources_, source, false);
        Recipe recipe(job, job.source());
        for (const SheetPlan& sheet : recipe.sheets()) {
            // The run is copied because its frames are cut down here, and the recipe's own plan
            // has to stay whole.
            for (Run run : sheet.runs) {
                // This comes before the filter by name. With first frames only, a run whose first
                // frame does not match is left out, even if a later frame would match.
                if (options_.firstFramesOnly) run.frames.resize(1);
                std::erase_if(run.frames, [&](const Run::Frame& frame) { return !wants(frame.name); });
                if (run.frames.empty()) continue;
                recipe.render(run, options_.zoom, [&](const std::string& name, Image image) {
                    // Within a run only the numbers tell frames apart.
                    const bool follows = name != run.frames.front().name;
                    // After a first frame "crab_01", the name "crab_02" is shortened to "02". A
                    // name without an underscore stays whole, because npos + 1 wraps round to 0.
                    cells_.push_back({stemOf(follows ? name.substr(name.rfind('_') + 1) : name), std::move(image)});
                });
            }
        }
    }

    void addParts(const std::string& path) {
        Job job(sources_, path, false);
        SvgLibrary library(job);
        addPartsOf(library.file(path, {path}), library);
    }

    void addBakedPictures(const std::filesystem::path& data, const Receipt& receipt) {
        for (const auto& [path, output] : receipt.outputs) {
            // Shows one size of each picture. Of "a.png", "a-hd.png" and "a-ipadhd.png" only the
            // last is taken; "a.png" appears only when it has no "-ipadhd" version.
            if (!path.ends_with(".png") || !wants(path) || path.ends_with("-hd.png")) continue;
            if (receipt.outputs.contains(replaceAll(path, ".png", "-ipadhd.png"))) continue;
            const Image image = Image::fromPng(readFile(data / path).value_or(""), {path});
            // Divides by the scale of the last display class, so that large pictures come out in
            // units like the others. If that scale were 4, a zoom of 2 would give a factor of 0.5,
            // and 200 pixels would become 100.
            const double factor = options_.zoom / (path.ends_with("-ipadhd.png") ? kDisplayClasses.back().scale : 1);
            // The cast cuts off fractions, so a length of 3 at a factor of 0.25 would become 0
            // without the lower limit of one pixel.
            const auto scaled = [&](int length) { return std::max(1, static_cast<int>(length * factor)); };
            cells_.push_back({stemOf(path), image.resized(scaled(image.width()), scaled(image.height()))});
        }
    }

    Image draw() {
        // No handler in drawContactSheet surrounds this call, so an empty selection reaches the
        // caller as an exception.
        if (cells_.empty()) throw std::runtime_error("no pictures match");
        Image sheet = arrange();
        sheet.paint([&](cairo_t* context) {
            const Colour& ground = options_.background;
            cairo_set_source_rgb(context, ground.red, ground.green, ground.blue);
            cairo_paint(context);
            cairo_select_font_face(context, "League Spartan", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(context, 12);
            // Green alone stands for the brightness of the ground: above 0.45 the ink is black,
            // otherwise white. The default background, with green at 0.67, gets black.
            const double ink = ground.green > 0.45 ? 0 : 1;
            for (const Cell& cell : cells_) {
                cairo_set_source_rgba(context, ink, ink, ink, 0.06);
                cairo_rectangle(context, cell.x, cell.y, cell.image.width(), cell.image.height());
                cairo_fill(context);
                cairo_set_source_rgb(context, ink, ink, ink);
                cairo_move_to(context, cell.x, cell.y + cell.image.height() + kLabelHeight - 3);
                cairo_show_text(context, cell.label.c_str());
            }
        });
        // The pictures go on after the painting above is done, so that they lie over the faint
        // tint of their cells.
        for (const Cell& cell : cells_) sheet.draw(cell.image, cell.x, cell.y);
        return sheet;
    }

private:
    struct Cell {
        // Reserves 6 pixels for each byte of the label, so that long names do not run into the
        // next cell. A label of 20 letters under a picture 40 wide makes a cell of 126.
        int width() const { return std::max(image.width(), static_cast<int>(label.size()) * kLetterWidth) + kGap; }
        int height() const { return image.height() + kLabelHeight + kGap; }

        std::string label;
        Image image;
        int x = 0, y = 0;
    };

    bool wants(const std::string& name) const { return name.find(options_.match) != name.npos; }

    void addPartsOf(const Element& parent, SvgLibrary& library) {
        for (const Element& part : parent.children) {
            const std::string id = part.get("id");
            const bool hasCanvas = part.find("viewBox") || (part.tag == "symbol" && part.find("width"));
            // Only elements without an id are searched for parts inside them. One with an id is
            // drawn whole or passed over, and its children get no cells of their own.
            if (id.empty()) {
                addPartsOf(part, library);
            } else if (wants(id) && (part.tag == "symbol" || part.tag == "svg" || part.tag == "g" ||
                                     part.tag == "use" || part.tag == "path")) {
                try {
                    Drawing drawing = library.load("#" + id, part.where);
                    // A part without a canvas of its own gets one fitted to its drawing, with a
                    // margin so that strokes at the edge are not cut off.
                    if (!hasCanvas) {
                        drawing.fitCanvas();
                        drawing.pad(kPartMargin);
                    }
                    cells_.push_back({id, drawing.render(options_.zoom)});
                } catch (const Error& error) {
                    std::cerr << error.what() << "\n";
                }
            }
        }
    }

    /// Places the cells in rows and returns a blank sheet that holds them.
    Image arrange() {
        double area = 0;
        int limit = 1000;
        for (const Cell& cell : cells_) {
            area += static_cast<double>(cell.width()) * cell.height();
            limit = std::max(limit, cell.width() + kGap);
        }
        // Aims at a sheet about 1.8 times as wide as it is high: cells covering 2,000,000 pixels
        // give a limit of 1897. The sheet may always be 1000 wide, or as wide as its widest cell
        // needs.
        limit = std::max(limit, static_cast<int>(std::sqrt(area * 1.8)));
        int x = kGap, y = kGap, right = 0, bottom = 0;
        for (Cell& cell : cells_) {
            // A new row starts below the lowest cell so far, so cells of different heights cannot
            // overlap. The limit has room for the widest cell and the left gap, so the first cell
            // never wraps.
            if (x + cell.width() > limit) x = kGap, y = bottom;
            cell.x = x;
            cell.y = y;
            x += cell.width();
            right = std::max(right, x);
            bottom = std::max(bottom, y + cell.height());
        }
        return Image(right, bottom);
    }

    Sources& sources_;
    const ContactOptions& options_;
    std::vector<Cell> cells_;
};

}  // namespace

Image drawContactSheet(const BakeOptions& bake, const Bakery& bakery, const ContactOptions& options) {
    Sources sources(bake.content);
    Collector collector(sources, options);
    for (const auto& path : sources.list("", "")) {
        if (!bake.selects(path)) continue;
        const auto receipt = bakery.receipts().find(path);
        const auto asksForParts = [&](const auto& filter) {
            return filter.ends_with(".svg") && path.ends_with(filter);
        };
        try {
            // Recipes are tested before receipts, so they are drawn afresh even when baked
            // pictures exist. An SVG outside the kit is shown by its parts only if a filter names
            // it and it has no receipt.
            if (path.ends_with(".sheet.json") || path.ends_with(".images.json") || path.ends_with(".image.svg")) {
                collector.addRecipe(path);
            } else if (receipt != bakery.receipts().end()) {
                collector.addBakedPictures(bake.data, receipt->second);
            } else if (std::ranges::any_of(bake.filters, asksForParts) ||
                       (path.starts_with("Kit/") && path.ends_with(".svg"))) {
                collector.addParts(path);
            }
        } catch (const Error& error) {
            std::cerr << "left out: " << error.what() << "\n";
        }
    }
    return collector.draw();
}

}  // namespace baker

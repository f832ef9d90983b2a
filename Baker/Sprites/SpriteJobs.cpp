/*
 * Bakes the runs of a recipe either into packed textures with property lists, or into single
 * picture files. Both ways build a `Recipe` from the job's source and let it draw a run once, at
 * one scale, and the pictures of the display classes are derived from that drawing. For a sheet,
 * the frames gather in one `SheetWriter` per class while the runs are drawn, and the files are
 * written only after the last run.
 */
#include "Baker/Sprites/SpriteJobs.h"

#include "Baker/Core/Text.h"
#include "Baker/Data/PropertyList.h"
#include "Baker/Graphics/Atlas.h"
#include "Baker/Sprites/Recipe.h"

namespace baker {
namespace {

std::string braces(double first, double second) {
    return "{" + formatNumber(first) + "," + formatNumber(second) + "}";
}

/// The frames of one sheet at one display class.
class SheetWriter {
public:
    // Adds to `frames_` and `pictures_` together, so that one index finds a frame, its picture
    // and, in `write`, its place in the atlas.
    void add(const std::string& name, const Image& image, bool trim) {
        PixelRect kept =
            trim ? marginAround(image.visibleBounds(), image) : PixelRect{0, 0, image.width(), image.height()};
        frames_.push_back({name, kept, image.width(), image.height()});
        pictures_.push_back(image.cropped(kept));
    }

    // The property list names the texture without its folder, as both files are written under the
    // same stem.
    void write(Job& job, const std::string& stem) const {
        const Atlas atlas(pictures_, {job.source()});
        Json frames = Json::make(Json::Type::Object);
        for (std::size_t i = 0; i < frames_.size(); ++i)
            frames.add(frames_[i].name, describe(frames_[i], atlas.places[i]));
        Json metadata = Json::make(Json::Type::Object);
        metadata.add("format", Json::make(Json::Type::Number, "2"))
            .add("textureFileName", fileNameOf(stem) + ".png")
            .add("size", braces(atlas.texture.width(), atlas.texture.height()));
        job.write(stem + ".plist",
                  toPropertyListXml(Json::make(Json::Type::Object).add("frames", frames).add("metadata", metadata)));
        job.write(stem + ".png", atlas.texture.toPng());
    }

private:
    struct Frame {
        std::string name;
        PixelRect kept;
        int sourceWidth, sourceHeight;
    };

    /// One clear pixel is kept around the picture so that its edges stay smooth when it turns or is scaled.
    static PixelRect marginAround(const PixelRect& visible, const Image& image) {
        // A picture at x = 10, 20 wide, in an image 100 wide gives left = 9 and width = min(100,
        // 31) - 9 = 22. At x = 0 there is no room on the left, so the width is 21.
        const int left = std::max(0, visible.x - 1), top = std::max(0, visible.y - 1);
        return {left, top, std::min(image.width(), visible.x + visible.width + 1) - left,
                std::min(image.height(), visible.y + visible.height + 1) - top};
    }

    static Json describe(const Frame& frame, const PixelRect& place) {
        // The offset leads from the centre of the source to the centre of the kept part, with y
        // pointing up. For a source of 100 x 80 and a kept part at (9,4) of 22 x 30, it is 9 + (22
        // - 100) / 2 = -30 and (80 - 30) / 2 - 4 = 21. An untrimmed frame gets {0,0}.
        const PixelRect& kept = frame.kept;
        return Json::make(Json::Type::Object)
            .add("frame", "{" + braces(place.x, place.y) + "," + braces(place.width, place.height) + "}")
            .add("offset", braces(kept.x + (kept.width - frame.sourceWidth) / 2.0,
                                  (frame.sourceHeight - kept.height) / 2.0 - kept.y))
            .add("rotated", Json::make(Json::Type::Boolean, "false"))
            .add("sourceSize", braces(frame.sourceWidth, frame.sourceHeight));
    }

    std::vector<Frame> frames_;
    std::vector<Image> pictures_;
};

double drawingScale(const SheetPlan& sheet) {
    return sheet.allClasses ? kDisplayClasses.back().scale : 1;
}

void bakeSheet(Job& job, Recipe& recipe, const SheetPlan& sheet) {
    // Checked before anything is drawn, so a refused name leaves no files of this sheet.
    if (sheet.name.find_first_of("-.") != std::string::npos) {
        throw Error({job.source()}, "the sheet name '" + sheet.name + "' holds '-' or '.'");
    }
    std::vector<SheetWriter> writers(sheet.allClasses ? kDisplayClasses.size() : 1);
    for (const Run& run : sheet.runs) {
        recipe.render(run, drawingScale(sheet), [&](const std::string& name, const Image& image) {
            // Claimed once per frame, outside the loop over the classes, since the classes share
            // the frame's name.
            if (!run.shared) job.claim("the frame " + name);
            for (std::size_t i = 0; i < writers.size(); ++i) {
                writers[i].add(name, sheet.allClasses ? forClass(image, kDisplayClasses[i]) : image, run.trimmed);
            }
        });
    }
    // A sheet that is not for all classes has a single writer, which takes the suffix of the first
    // class.
    for (std::size_t i = 0; i < writers.size(); ++i) {
        writers[i].write(job, resolvePath(job.source(), sheet.name) + kDisplayClasses[i].suffix);
    }
}

}  // namespace

void bakeSheets(Job& job) {
    Recipe recipe(job, job.source());
    for (const SheetPlan& sheet : recipe.sheets()) bakeSheet(job, recipe, sheet);
}

// Unlike `bakeSheet`, this claims no frame names and ignores `trimmed`: the picture keeps its full
// size.
void bakeImages(Job& job) {
    Recipe recipe(job, job.source());
    for (const SheetPlan& sheet : recipe.sheets()) {
        for (const Run& run : sheet.runs) {
            recipe.render(run, drawingScale(sheet), [&](const std::string& name, const Image& image) {
                const std::string path = resolvePath(job.source(), name);
                if (sheet.allClasses) {
                    // The name ends in ".png", which is cut off here to leave a stem: "hero.png"
                    // becomes "hero".
                    writeForAllClasses(job, path.substr(0, path.rfind('.')), image);
                } else {
                    job.write(path, image.toPng());
                }
            });
        }
    }
}

}  // namespace baker

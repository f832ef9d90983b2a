#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Baker/Data/TextTables.h"
#include "Baker/Graphics/SvgLibrary.h"
#include "Baker/Sprites/Look.h"
#include "Baker/Sprites/Motion.h"

namespace baker {

/// Frames made from one drawing: an animation's run, or a still, which is a run with one named frame.
struct Run {
    struct Frame {
        std::string name;  // with ".png"
        int index;         // within the motions' `length`, from 0
    };

    Location where;
    std::string reference;
    Variables variables;
    std::vector<Motion> motions;
    std::vector<Look> looks;
    std::optional<Point> size;
    double scale = 1;
    double pad = 0;
    bool mirrored = false;
    bool trimmed = true;
    bool shared = false;  // other recipes may use the same frame names
    std::size_t language = 0;
    int length = 1;
    std::vector<Frame> frames;
};

struct SheetPlan {
    std::string name;
    bool allClasses = true;
    std::vector<Run> runs;
};

/// A ".sheet.json", ".images.json" or ".image.svg", worked out into sheets of runs.
class Recipe {
public:
    Recipe(Job& job, const std::string& source);

    const std::vector<SheetPlan>& sheets() const { return sheets_; }
    /// The size of each frame of a run, in units.
    Point frameSize(const Run& run);
    /// Draws each frame of a run at `scale` pixels to a unit.
    void render(const Run& run, double scale, const std::function<void(const std::string& name, Image)>& onFrame);

private:
    Drawing drawingOf(const Run& run);
    std::string caption(const std::string& key, std::size_t language, const Location& where);

    Job& job_;
    SvgLibrary library_;
    std::vector<SheetPlan> sheets_;
    std::optional<TextTable> texts_;  // read only when a drawing has a caption
};

}  // namespace baker

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Baker/Graphics/Drawing.h"
#include "Baker/Sprites/MotionLibrary.h"

namespace baker {

/// Adds one motion's share to the poses of a frame, which is counted from 0.
using Animator = std::function<void(int frame, Poses& poses)>;

/// One instruction of a recipe, such as "oar rock 20 @39,56 n=2": which groups move, how, and when.
class Motion {
public:
    Motion(std::string_view text, const Location& where);

    /// The motion on the groups of `drawing` over a run of `frames`. It must outlive neither the drawing nor this.
    Animator bind(const Drawing& drawing, int frames) const;
    /// Lets the motion pass over a drawing that lacks its group, as one shared by several runs must.
    void makeOptional() { optional_ = true; }

private:
    enum class Ease { Linear, In, Out, Both, Step };
    struct Key {
        double frame;  // from 1; 0 when the keys are spread evenly
        Point value;
    };
    struct FrameRange {
        int first, last;  // from 1
    };

    void readOption(const std::string& word);
    void readArguments(const std::vector<std::string>& words);
    FrameRange readRange(const std::string& text) const;
    double eased(double progress) const;
    bool isCyclic() const;
    FrameRange span(int frames) const;
    double progress(int frame, int frames, int groupIndex) const;
    Point keyedValue(double progress, int frames) const;
    Point pivotOf(const Drawing& drawing, const Element& group) const;
    Animator bindGroup(const Drawing& drawing, const Element& group, int index, int frames) const;
    Animator bindFlip(const Element& group, int index, int frames) const;
    Animator bindBurst(const Drawing& drawing, const Element& group, int index, int frames) const;

    Location where_;
    std::string selector_;
    const MotionType* type_ = nullptr;
    std::vector<double> amounts_;
    std::vector<Key> keys_;
    std::vector<FrameRange> ranges_;
    std::string pivot_;
    std::optional<FrameRange> span_;
    double repeats_ = 1;
    double phase_ = 0;
    double stagger_ = 0;
    Ease ease_ = Ease::Linear;
    bool loops_ = false;
    bool optional_ = false;
};

}  // namespace baker

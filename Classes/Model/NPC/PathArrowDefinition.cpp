/*
 * Turns a smoothed path into points a fixed distance apart, which a spline can later run through
 * at a steady speed. The constructor scales the spacing to the device and hands the path, from the
 * chosen index on, to one of two samplers, for a closed loop or an open lane. Both append to the
 * same point list.
 */
#include "Classes/Model/NPC/PathArrowDefinition.h"

#include "Classes/Application/Utils.h"

namespace ombrelast {
namespace {

constexpr float kPointSpacing = 20;
constexpr int kLeadInPoints = 20;

}  // namespace

PathArrowDefinition::PathArrowDefinition(PathFinder& path, Color4F colour, bool closed, int startIndex)
    : colour_(colour),
      path_(&path),
      length_(path.distanceToMothershipAtIndex(0)),
      startsOffScreen_(!Rect({}, kMapSize * typeDevice()).containsPoint(path.getPoint().front())) {
    const auto source = std::span(path.getSmoothPathCArray()).subspan(startIndex);
    const float spacing = kPointSpacing * typeDevice();
    if (closed) {
        sampleLoop(source, path.getTotalPathLengthWhenClosed(true, startIndex), spacing);
    } else {
        sampleLane(source, spacing);
    }
}

void PathArrowDefinition::setLanesShown(const Paths& lanes) {
    lanesShown_.assign(lanes.begin(), lanes.end());
}

bool PathArrowDefinition::showsLane(const PathFinder& lane) const {
    if (lanesShown_.empty()) return path_.get() == &lane;
    return std::ranges::any_of(lanesShown_, [&](const Weak<PathFinder>& shown) { return shown.get() == &lane; });
}

void PathArrowDefinition::sampleLane(std::span<const Point> lane, float spacing) {
    if (startsOffScreen_) {
        const Point stride = (lane[1] - lane[0]).normalized() * spacing;
        // Runs from 19 strides before the lane's start down to 0, so the last of the 20 points is
        // lane[0] itself.
        for (int before = kLeadInPoints - 1; before >= 0; --before)
            points_.push_back(lane[0] - stride * static_cast<float>(before));
    }
    Point emitted = lane[0];
    Point previous = emitted;
    float walked = 0;
    for (const Point point : lane.subspan(1)) {
        // Adds the distance from the previous point while moving that point on.
        walked += std::exchange(previous, point).distance(point);
        if (walked <= spacing) continue;
        for (; walked > spacing; walked -= spacing) {
            emitted += (point - emitted).normalized() * spacing;
            points_.push_back(emitted);
        }
        // Measuring restarts at the last emitted point, so a remainder is not lost. With spacing
        // 20 and points at 0, 50 and 70 on a line, the first leg emits 20 and 40, and the next is
        // measured from 40 and emits 60.
        previous = emitted;
        walked = 0;
    }
    if (walked > 0) points_.push_back(previous);
}

void PathArrowDefinition::sampleLoop(std::span<const Point> loop, float round, float spacing) {
    // Equal steps of about the spacing: a loop shorter than one is a single step.
    const float steps = std::max(1.0f, std::floor(round / spacing));
    // A round of 90 with spacing 20 gives 4 steps of 22.5.
    spacing = round / steps;
    // A loop without length leaves the list empty.
    if (spacing <= 0) return;
    float ahead = 0;  // how far along the current leg the next point lies
    for (std::size_t leg = 0; leg < loop.size(); ++leg) {
        const Point from = loop[leg];
        const Point to = loop[(leg + 1) % loop.size()];
        const float legLength = from.distance(to);
        // The count limit keeps float rounding from adding an extra point just before the start.
        for (; ahead < legLength && points_.size() < static_cast<std::size_t>(steps); ahead += spacing)
            points_.push_back(from.lerp(to, ahead / legLength));
        // Carries the rest into the next leg: after a leg of 30 with steps of 22.5, the next point
        // lies 15 along the following one.
        ahead -= legLength;
    }
    // Repeats the start to close the ring, so 4 steps make 5 points.
    points_.push_back(loop.front());
}

}  // namespace ombrelast

#pragma once

#include "Classes/Model/Battle/PathFinder.h"

namespace ombrelast {

/// A path as the preview arrows follow it: evenly spaced points, so that their speed is steady, and a colour.
class PathArrowDefinition : public Object {
public:
    /// The path needs two smoothed points from `startIndex` on. A closed one loops back to that point.
    PathArrowDefinition(PathFinder& path, Color4F colour, bool closed, int startIndex);

    const std::vector<Point>& getPoints() const { return points_; }
    Color4F getColour() const { return colour_; }
    const PathFinder* getOriginalInputPath() const { return path_; }
    /// The length that the path's first point has yet to go to the mothership.
    float getLength() const { return length_; }
    bool startsOffScreen() const { return startsOffScreen_; }

    /// A lane of the wave preview stands for the group of lanes alongside it; any other path, for itself alone.
    void setLanesShown(const Paths& lanes);
    bool showsLane(const PathFinder& lane) const;

    /// The seconds of an arrow's run that pass before it comes into sight, once the first arrow has found that out.
    std::optional<float> startTimeOffset;

private:
    void sampleLane(std::span<const Point> lane, float spacing);
    /// `round` is the loop's length.
    void sampleLoop(std::span<const Point> loop, float round, float spacing);

    std::vector<Point> points_;
    Color4F colour_;
    Weak<PathFinder> path_;
    std::vector<Weak<PathFinder>> lanesShown_;
    float length_;
    bool startsOffScreen_;
};

}  // namespace ombrelast

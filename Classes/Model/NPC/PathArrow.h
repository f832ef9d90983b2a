#pragma once

#include "Classes/Model/NPC/PathArrowObject.h"

namespace ombrelast {

/// Shows, before the first wave, which way the enemies will come: arrows run along one lane after another, those of
/// the coming wave first and the loot ships' last.
class PathArrow : public Node {
public:
    static Ref<PathArrow> createPathArrow() { return makeWithInit<PathArrow>(); }
    bool init();

    /// Fades the arrows out, and leaves a second later.
    virtual void end();
    bool getActive() const { return active_; }

    /// In the order in which they are shown.
    const std::vector<Ref<PathArrowDefinition>>& getPaths() const { return paths_; }
    int getCurrentPathIndex() const { return currentPathIndex_; }
    std::vector<PathArrowObject*> getPathObjects() const;

    /// An arrow is about to finish: moves on to the next path, unless that has just happened.
    void pathEndReached(const PathArrowObject& arrow);

protected:
    static constexpr Color4F kLaneColour{0.729f, 0.925f, 0.953f, 1};
    static constexpr float kArrowSeconds = 0.7f;

    virtual void addPaths();
    /// Paths of fewer than two points are left out, and answer null.
    PathArrowDefinition* addPathToArray(PathFinder& path, Color4F colour, bool closed, int startIndex);
    /// Seconds between two arrows.
    virtual float pathDelay() const { return kArrowSeconds; }
    virtual float delayBeforeFirstArrow() const { return 1; }
    virtual void createArrow();
    /// Null when the arrow cannot run along the definition.
    virtual Ref<PathArrowObject> newArrow(PathArrowDefinition& definition) {
        return PathArrowObject::createPathArrowObject(*this, definition);
    }

private:
    /// Starts spawning arrows, one every `pathDelay` seconds.
    void scheduleDelegate();
    void bringComingWaveToFront();

    std::vector<Ref<PathArrowDefinition>> paths_;
    int currentPathIndex_ = 0;
    bool active_ = true;
    bool allowPathSwitching_ = true;
};

}  // namespace ombrelast

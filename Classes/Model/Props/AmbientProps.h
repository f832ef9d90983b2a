#pragma once

// Props that have a motion of their own and take no notice of taps.

#include "Classes/Model/Props/PropCatalogue.h"
#include "Classes/Model/Props/VisualProp.h"

namespace ombrelast {

/// Marks the line that no unit may cross in the "no_return" challenge. The level guide has frames of the same names,
/// so the flag keeps its own in the cache only while it is on stage.
class ChallengeFlagVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;
    bool initVisualProp(float delay, float scale, float rotation, bool overlap) override;
    void onExit() override;
};

/// Scuttles from side to side.
class CrabVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;

private:
    void start() override;
};

/// Hovers.
class ReaperVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;

private:
    void start() override;
};

/// Sits still between its animations instead of hiding.
class SeagullVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;
    void resetAnimation() override;

private:
    void start() override { animatePropWithDelayVisible(); }
};

/// A bubble of marsh gas that bursts at an interval of its own.
class ExplodingBubbleVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;

private:
    void start() override;
    void explodeBubble() { react("explode"); }
};

/// Wiggles every so often.
class FatGuyVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;

private:
    void start() override;

    /// One wiggle: three frames.
    float wiggleTime_ = 3 * kPropFrameSeconds;
};

/// An unseen patch over something in the background, for which the level plays a sound when it is tapped.
class SoundZoneVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;

private:
    void start() override { disappear(); }
};

/// Glitter, with no picture of its own.
class SparkleVisualProp : public VisualProp {
public:
    using VisualProp::VisualProp;

private:
    void start() override;
};

}  // namespace ombrelast

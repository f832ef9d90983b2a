/*
 * Gives each ambient prop its own motion, mostly by starting endless actions or a timer when the
 * prop starts. Sways move the anchor point, so the position a prop was given on the map never
 * changes.
 */
#include "Classes/Model/Props/AmbientProps.h"

#include "Classes/Application/Utils.h"

namespace ombrelast {
namespace {

constexpr int kShortestBurstSeconds = 8;
constexpr int kBurstIntervals = 8;

constexpr int kWiggles = 3;
constexpr float kWiggleRestSeconds = 10;

constexpr Point kSparkleOffset{-35, 0};

/// Takes the anchor from the middle to one point, to the other and back in two seconds, for ever.
Ref<Action> anchorSway(Point first, Point second) {
    constexpr Point kMiddle{0.5f, 0.5f};
    // The legs take 0.5, 1 and 0.5 seconds and end where they began, so the loop repeats without a
    // jump.
    return repeatForever(sequence(CCChangeAnchorPoint::actionWith(0.5f, kMiddle, first),
                                  CCChangeAnchorPoint::actionWith(1, first, second),
                                  CCChangeAnchorPoint::actionWith(0.5f, second, kMiddle)));
}

}  // namespace

bool ChallengeFlagVisualProp::initVisualProp(float delay, float scale, float rotation, bool overlap) {
    // Done before the base class sets the flag up, so that frames cached under the same names
    // aren't taken for the flag's own.
    unloadSheet("level_guide.plist");
    unloadSheet("challenge.plist");
    return VisualProp::initVisualProp(delay, scale, rotation, overlap);
}

void ChallengeFlagVisualProp::onExit() {
    unloadSheet("challenge.plist");
    VisualProp::onExit();
}

void CrabVisualProp::start() {
    animateProp();
    // An anchor going from 0 to 1 carries the picture from half its width right of its position to
    // half its width left.
    runAction(anchorSway({0, 0.5f}, {1, 0.5f}));
}

void ReaperVisualProp::start() {
    // Dips by 0.1 of the height, then rises 0.05 above the middle.
    runAction(anchorSway({0.5f, 0.6f}, {0.5f, 0.45f}));
}

void SeagullVisualProp::resetAnimation() {
    stopAllActions();
    animatePropWithDelayVisible();
}

void ExplodingBubbleVisualProp::start() {
    animateProp();
    // Drawn once per start, so a bubble keeps its rhythm while others may have a different one.
    schedule(&ExplodingBubbleVisualProp::explodeBubble,
             static_cast<float>(kShortestBurstSeconds + randomBelow(kBurstIntervals)));
}

void FatGuyVisualProp::start() {
    // Starting an animation doesn't hold up the sequence, so the delay covers the three wiggles,
    // nine frames in all, before idling resumes.
    runAction(repeatForever(sequence(call([this] { animateByName("wiggle", kWiggles); }), delay(wiggleTime_ * kWiggles),
                                     call([this] { loopIdle(); }), delay(kWiggleRestSeconds))));
}

void SparkleVisualProp::start() {
    const Ref<ParticleSystem> sparkles = ParticleSystem::create("Effects/sparkles.plist");
    if (!sparkles) return;
    sparkles->setPosition(getContentSize().at(0.5f, 0.5f) + kSparkleOffset * typeDevice());
    // A child is scaled along with its parent, and this cancels it: at a scale of 0.5 the glitter
    // gets 2, and 2 * 0.5 = 1. A scale of 0 has no inverse.
    if (getScale() != 0) sparkles->setScale(1 / getScale());
    addChild(sparkles);
}

}  // namespace ombrelast

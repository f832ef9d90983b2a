/*
 * Runs a node along a definition's points with a spline action and draws a trail with a barbed
 * head for it. Initialisation starts the movement and the delayed fade, then skips ahead to where
 * the arrow nears the map. The first arrow stores that skip in the shared definition, and later
 * ones reuse it. From then on each frame steps the actions several times over, until the arrow
 * fades, tells its owner and removes itself.
 */
#include "Classes/Model/NPC/PathArrowObject.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/NPC/PathArrow.h"

namespace ombrelast {
namespace {

constexpr float kNominalSpeed = 50;
constexpr int kExtraStepsPerFrame = 5;
constexpr float kFadeSeconds = 0.5f;
/// Nominal seconds before the end of its path at which an arrow begins to fade.
constexpr float kFadeLead = 1.5f;
constexpr int kFadedInOpacity = 200;
constexpr float kMapMargin = 20;

constexpr int kTailSamples = 10;
constexpr float kTailSampleSeconds = 0.1f;

}  // namespace

PathArrowTail::PathArrowTail(Node& arrow, const Shape& shape, Color4F colour)
    : headLength_(shape.headLength * typeDevice()), headHalfWidth_(shape.headHalfWidth * typeDevice()) {
    followedNode_ = &arrow;
    colour_ = colour;
    maxAlpha_ = 1;
    sampleInterval_ = kTailSampleSeconds;
    endRadius_ = std::trunc(shape.endRadius * typeDevice());
    setTailRadius(static_cast<int>(shape.radius * typeDevice()));
    setTailLength(kTailSamples);
    setPivotOnProjectile({0.4f, 0.5f});
    startTail();
}

void PathArrowTail::draw(Renderer& renderer) {
    CannonBallTail::draw(renderer);
    if (getTailArray().empty() || !renderer.isRasterising()) return;

    // With a tail length of 10, the head sits on the array's last sample while there are at most
    // 8, and at headPosition() from 9 on.
    const bool growing = std::ssize(getTailArray()) < getTailLength() - 1;
    const Point neck = mapToNodeTransform().apply(growing ? getTailArray().back().position : headPosition());
    const float shaft = static_cast<float>(getTailRadius()) + typeDevice();
    const float barb = headHalfWidth_;
    Color4F colour = colour_;
    colour.a = maxAlpha_ * alphaFactor_;
    std::array<ColorVertex, 5> head{};
    // The fan has to start at the tip, because the outline bends inwards at the neck. For the
    // default shape at scale 1 the shaft is 4 + 1 = 5, so the barbs end 11 behind the neck and 16
    // to either side.
    const Point outline[] = {{headLength_, 0}, {-barb, shaft + barb}, {0, shaft}, {0, -shaft}, {-barb, -shaft - barb}};
    std::ranges::transform(outline, head.begin(), [&](Point corner) { return ColorVertex{neck + corner, colour}; });
    renderer.drawTriangleFan(head);
}

float PathArrowObject::getDurationWithDefinition(const PathArrowDefinition& definition) {
    // A length of 600 at scale 1 takes 12 nominal seconds.
    return definition.getLength() / kNominalSpeed / typeDevice();
}

Ref<PathArrowObject> PathArrowObject::createPathArrowObject(PathArrow& pathArrow, PathArrowDefinition& definition) {
    const auto arrow = make<PathArrowObject>();
    return arrow->initWithPathArrow(pathArrow, definition) ? arrow : nullptr;
}

bool PathArrowObject::initWithPathArrow(PathArrow& pathArrow, PathArrowDefinition& definition) {
    // Fewer than two points give nothing to move along, and the factory then answers null.
    if (definition.getPoints().size() < 2) return false;
    pathArrow_ = &pathArrow;
    definition_ = &definition;
    lastPosition_ = definition.getPoints().front();
    setPosition(lastPosition_);
    scheduleUpdate();

    movementAction_ = runAction(createMovementActionWithDefinition(definition));
    fadeOutAction_ = setupFadeOutWithDefinition(definition);
    if (fadeOutAction_) runAction(fadeOutAction_);
    tail_ = make<PathArrowTail>(*this, tailShape(), definition.getColour());
    addChild(tail_);
    if (definition.startsOffScreen()) {
        // The tail must exist by now, since setOpacity passes the alpha on to it.
        setOpacity(0);
        runAction(fadeTo(kFadeSeconds, kFadedInOpacity));
    }

    updateActions(0);
    if (definition.startTimeOffset) {
        updateActions(*definition.startTimeOffset);
    } else {
        // Only the first arrow of a definition searches; the others jump by the stored time in a
        // single step.
        definition.startTimeOffset = skipToMap();
    }
    // Samples taken before the arrow is on the map lie in the wrong space.
    tail_->resetTail();
    tail_->startTail();
    return true;
}

// Steps the actions by a tenth of a second until the arrow is within the map widened by the
// margin. An arrow that gets there in its 16th step answers 1.6, and one already there answers 0.
float PathArrowObject::skipToMap() {
    constexpr float kStepSeconds = 0.1f;
    const float margin = kMapMargin * typeDevice();
    const Size map = kMapSize * typeDevice();
    const Rect inSight(-margin, -margin, map.width + 2 * margin, map.height + 2 * margin);
    float skipped = 0;
    for (; !inSight.containsPoint(getPosition()); skipped += kStepSeconds) {
        // Ends the search for a path that never comes into sight.
        if (skipped > movementAction_->getDuration()) return 0;
        updateActions(kStepSeconds);
    }
    return skipped;
}

Ref<Action> PathArrowObject::createMovementActionWithDefinition(const PathArrowDefinition& definition) const {
    // The spline gives equal time to each gap between points, so the speed is steady only because
    // the points are evenly spaced.
    return cardinalSplineTo(getDurationWithDefinition(definition), definition.getPoints(), 0);
}

Ref<Action> PathArrowObject::setupFadeOutWithDefinition(const PathArrowDefinition& definition) {
    // A run of 12 nominal seconds begins to fade at 10.5.
    return sequence(delay(getDurationWithDefinition(definition) - kFadeLead), call([this] { fadeOut(); }));
}

void PathArrowObject::updateActions(float dt) {
    movementAction_->step(dt);
    if (fadeOutAction_) fadeOutAction_->step(dt);
    tail_->update(dt);
}

void PathArrowObject::update(float dt) {
    // These five steps come on top of the one that the running actions get by themselves, which
    // makes the arrow six times as fast. The opacity fades are not stepped here and keep real
    // time.
    for (int step = 0; step < kExtraStepsPerFrame; ++step) updateActions(dt);
    const Point moved = getPosition() - std::exchange(lastPosition_, getPosition());
    // A frame without movement keeps the last heading, as a zero vector has no direction. The
    // angle is negated for the node's rotation: moving straight up, 90 degrees, gives -90.
    if (moved != Point()) setRotation(-toDegrees(moved.angle()));
}

void PathArrowObject::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    if (tail_) tail_->setAlphaFactor(static_cast<float>(getOpacity()) / 255);
}

void PathArrowObject::fadeOut() {
    // An arrow that was already ended from outside does not report the end of its path.
    if (!alive_) return;
    end();
    if (pathArrow_) pathArrow_->pathEndReached(*this);
}

void PathArrowObject::end() {
    // Clearing the flag first makes a second call do nothing, so only one fade and removal is ever
    // started.
    if (std::exchange(alive_, false)) runAction(sequence(fadeTo(kFadeSeconds, 0), removeSelf()));
}

}  // namespace ombrelast

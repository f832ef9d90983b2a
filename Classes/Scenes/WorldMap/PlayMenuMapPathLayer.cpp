/*
 * Turns the Bézier routes of the map data into rows of dashes. The curves are stored in the map
 * picture's units. Whenever dashes are counted or drawn, curveOnMap converts a curve to layer
 * units, its length gives the number of dashes, and shownDashCount may hold back some on the last
 * route. Drawing and the unlock timer share animating_ and newestDashesShown_: the timer only
 * moves the index, and the next draw shows the result.
 */
#include "Classes/Scenes/WorldMap/PlayMenuMapPathLayer.h"

#include "Classes/Application/Utils.h"

namespace ombrelast {
namespace {

constexpr float kSecondsPerDash = 0.3f;
constexpr Color4F kDashColour{0.48f, 0.125f, 0.01f, 0.9f};
constexpr int kLengthSamples = 50;
/// The steps in t over which the direction of travel is taken: ahead, and back from the end of the route.
constexpr float kStepAhead = 0.0005f;
// Larger than kStepAhead, and also the distance from t = 1 at which quadBezierNormalAt starts to
// look back.
constexpr float kStepBack = 0.005f;

// In units of the medium display class.
constexpr float kDashPitch = 32;
constexpr float kDashLength = 18;
constexpr float kDashWidth = 8;

}  // namespace

// The points go into Curve by position: start, control, end. The limit is tested before a level is
// read, so a count of zero or less gives no routes, and one beyond the list gives them all.
Ref<PlayMenuMapPathLayer> PlayMenuMapPathLayer::createWithMapDictionary(const Value& mapData, int pathCount,
                                                                        bool animateNewest) {
    auto layer = make<PlayMenuMapPathLayer>();
    for (const Value& level : mapData["Levels"].items()) {
        if (std::ssize(layer->curves_) >= pathCount) break;
        const Value& path = level["BezierPath"];
        layer->curves_.push_back(
            {path["controlPoint_1"].asPoint(), path["controlPoint_2"].asPoint(), path["endPosition"].asPoint()});
    }
    layer->animating_ = animateNewest;
    return layer;
}

// The scale changes the number of dashes, not their size: a route 330 long has 10 at a pitch of
// 32, and at twice the scale 660 / 32 gives 20.
void PlayMenuMapPathLayer::setScaleFlat(float scale) {
    scaleFlat_ = scale;
}

Point PlayMenuMapPathLayer::quadBezierAt(const Curve& curve, float t) {
    return curve.start * ((1 - t) * (1 - t)) + curve.control * (2 * t * (1 - t)) + curve.end * (t * t);
}

Point PlayMenuMapPathLayer::quadBezierNormalAt(const Curve& curve, float t) {
    // Looking ahead could pass the end of the curve, so the last stretch looks back: at t = 0.996
    // the direction is that from 0.991 to 0.996.
    if (t + kStepBack >= 1) return (quadBezierAt(curve, t) - quadBezierAt(curve, t - kStepBack)).normalized();
    return (quadBezierAt(curve, t + kStepAhead) - quadBezierAt(curve, t)).normalized();
}

// Adds up straight chords between points 1/50 apart in t, so a bent route measures slightly short.
float PlayMenuMapPathLayer::lengthOfBezier(const Curve& curve) {
    const auto sample = [&](int index) { return quadBezierAt(curve, static_cast<float>(index) / kLengthSamples); };
    float length = 0;
    for (int index = 1; index < kLengthSamples; ++index) length += sample(index - 1).distance(sample(index));
    return length;
}

// Expects a curve from curveOnMap, since the pitch is in layer units too. The fraction is cut off,
// and a route shorter than one pitch has no dashes.
int PlayMenuMapPathLayer::dashCountOf(const Curve& curve) {
    return static_cast<int>(lengthOfBezier(curve) / (kDashPitch * typeDevice()));
}

PlayMenuMapPathLayer::Curve PlayMenuMapPathLayer::curveOnMap(int index) const {
    const Curve& curve = curves_.at(index);
    const float factor = typeDevice() * scaleFlat_;
    return {curve.start * factor, curve.control * factor, curve.end * factor};
}

int PlayMenuMapPathLayer::shownDashCount(int index, int dashCount) const {
    const bool newest = index == std::ssize(curves_) - 1;
    // The index starts at -1, so an animated route shows nothing until the first tick, which makes
    // it 0 and shows one dash. Once animating_ is false the whole route is drawn.
    return animating_ && newest ? std::clamp(newestDashesShown_ + 1, 0, dashCount) : dashCount;
}

void PlayMenuMapPathLayer::startUnlockAnimation() {
    if (animating_) schedule(&PlayMenuMapPathLayer::unlockNewPath, kSecondsPerDash);
}

void PlayMenuMapPathLayer::unlockNewPath() {
    ++newestDashesShown_;
    // With 10 dashes this ends at index 9, on the tenth tick, about 3 seconds after the start. A
    // route without dashes ends on the first tick.
    if (curves_.empty() || newestDashesShown_ >= dashCountOf(curveOnMap(static_cast<int>(curves_.size()) - 1)) - 1) {
        animating_ = false;
        unschedule(&PlayMenuMapPathLayer::unlockNewPath);
    }
}

int PlayMenuMapPathLayer::visibleDashCount() const {
    int count = 0;
    for (int index = 0; index < std::ssize(curves_); ++index) {
        count += shownDashCount(index, dashCountOf(curveOnMap(index)));
    }
    return count;
}

void PlayMenuMapPathLayer::draw(Renderer& renderer) {
    for (int index = 0; index < std::ssize(curves_); ++index) drawBezier(renderer, curveOnMap(index), index);
}

void PlayMenuMapPathLayer::drawBezier(Renderer& renderer, const Curve& curve, int index) const {
    const int count = dashCountOf(curve);
    const int shown = shownDashCount(index, count);
    const float width = kDashWidth * typeDevice();
    const float height = kDashLength * typeDevice();
    for (int dash = 0; dash < shown; ++dash) {
        // Divides by the full count, not the shown one, so dashes already drawn stay put as others
        // join them. With a count of 10 the last lies at t = 0.9, short of the flag. A count of 0
        // never enters the loop.
        const float t = static_cast<float>(dash) / static_cast<float>(count);
        const Point direction = quadBezierNormalAt(curve, t);
        // The first dash begins where the route begins.
        const Point centre = quadBezierAt(curve, t) + (dash == 0 ? direction * (height / 2) : Point());
        drawRoundedRectAtPoint(renderer, centre, direction, width, height);
    }
}

void PlayMenuMapPathLayer::drawRoundedRectAtPoint(Renderer& renderer, Point centre, Point direction, float width,
                                                  float height) {
    const Point along = direction * (height / 2);
    const Point across = direction.perpendicular() * (width / 2);
    // The corners go round the outline in order; swapping two neighbours would make the sides
    // cross.
    const std::array<Point, 4> corners{centre - along - across, centre + along - across, centre + along + across,
                                       centre - along + across};
    renderer.fillPolygon(corners, kDashColour);
}

}  // namespace ombrelast

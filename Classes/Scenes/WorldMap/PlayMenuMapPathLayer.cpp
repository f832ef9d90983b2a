#include "Classes/Scenes/WorldMap/PlayMenuMapPathLayer.h"

#include "Classes/Application/Utils.h"

namespace ombrelast {
namespace {

constexpr float kSecondsPerDash = 0.3f;
constexpr Color4F kDashColour{0.48f, 0.125f, 0.01f, 0.9f};
constexpr int kLengthSamples = 50;

// In units of the medium display class.
constexpr float kDashPitch = 32;
constexpr float kDashLength = 18;
constexpr float kDashWidth = 8;

}  // namespace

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
    layer->setScaleFlat(1);
    return layer;
}

void PlayMenuMapPathLayer::setScaleFlat(float scale) {
    const float factor = scale * typeDevice();
    dashes_.clear();
    for (const Curve& curve : curves_) {
        newestDashCount_ = addDashes({curve.start * factor, curve.control * factor, curve.end * factor});
    }
}

int PlayMenuMapPathLayer::addDashes(const Curve& curve) {
    const int count = static_cast<int>(lengthOfBezier(curve) / (kDashPitch * typeDevice()));
    for (int index = 0; index < count; ++index) {
        const float t = static_cast<float>(index) / static_cast<float>(count);
        const Point direction = quadBezierNormalAt(curve, t);
        const Point along = direction * (kDashLength * typeDevice() / 2);
        const Point across = Point(-direction.y, direction.x) * (kDashWidth * typeDevice() / 2);
        const Point centre = quadBezierAt(curve, t) + (index == 0 ? along : Point());
        dashes_.push_back(
            {centre - along - across, centre + along - across, centre + along + across, centre - along + across});
    }
    return count;
}

Point PlayMenuMapPathLayer::quadBezierAt(const Curve& curve, float t) {
    return curve.start * ((1 - t) * (1 - t)) + curve.control * (2 * t * (1 - t)) + curve.end * (t * t);
}

Point PlayMenuMapPathLayer::quadBezierNormalAt(const Curve& curve, float t) {
    return ((curve.control - curve.start) * (1 - t) + (curve.end - curve.control) * t).normalized();
}

float PlayMenuMapPathLayer::lengthOfBezier(const Curve& curve) {
    const auto sample = [&](int index) { return quadBezierAt(curve, static_cast<float>(index) / kLengthSamples); };
    float length = 0;
    for (int index = 1; index < kLengthSamples; ++index) length += sample(index - 1).distance(sample(index));
    return length;
}

void PlayMenuMapPathLayer::startUnlockAnimation() {
    if (animating_) schedule(&PlayMenuMapPathLayer::unlockNewPath, kSecondsPerDash);
}

void PlayMenuMapPathLayer::unlockNewPath() {
    animating_ = ++newestDashesShown_ < newestDashCount_;
    if (!animating_) unschedule(&PlayMenuMapPathLayer::unlockNewPath);
}

int PlayMenuMapPathLayer::visibleDashCount() const {
    const int hidden = animating_ ? std::max(newestDashCount_ - newestDashesShown_, 0) : 0;
    return static_cast<int>(dashes_.size()) - hidden;
}

void PlayMenuMapPathLayer::draw(Renderer& renderer) {
    for (const Dash& dash : std::span(dashes_).first(visibleDashCount())) renderer.fillPolygon(dash, kDashColour);
}

}  // namespace ombrelast

/*
 * Keeps one ratio per child and, on each setPosition, places every child at the initial position
 * plus half the damped offset times its ratio.
 */
#include "Classes/Extensions/CCParallaxLayer.h"

namespace ombrelast {

Ref<CCParallaxLayer> CCParallaxLayer::create(int capacity) {
    auto layer = make<CCParallaxLayer>();
    layer->initWithCapacity(capacity);
    return layer;
}

void CCParallaxLayer::addLayer(Node* layer, float ratioX, float ratioY) {
    if (!layer || getChildrenCount() >= capacity_) return;
    // Children added without a ratio count as 1, which keeps the new ratio at its child's index.
    ratios_.resize(getChildren().size(), {1, 1});
    ratios_.emplace_back(ratioX, ratioY);
    layer->setPosition(initialPosition_);
    addChild(layer);
}

void CCParallaxLayer::setInitialPosition(Point position) {
    initialPosition_ = position;
    for (const auto& layer : getChildren()) layer->setPosition(position);
}

void CCParallaxLayer::setPosition(Point position) {
    position_ = position;
    const Point offset = position - initialPosition_;
    const Point shift = Point(damped(offset.x, maxMoveOffset_.x), damped(offset.y, maxMoveOffset_.y)) / 2;
    ratios_.resize(getChildren().size(), {1, 1});
    for (std::size_t i = 0; i < ratios_.size(); ++i) {
        getChildren()[i]->setPosition(initialPosition_ + shift.scaled(ratios_[i]));
    }
}

float CCParallaxLayer::damped(float offset, float maxOffset) const {
    // With a maxOffset of 100, an offset of 100 gives 50, 200 also gives 50 and 400 gives 25: far
    // offsets bring the layers back towards rest.
    return rubberband_ && maxOffset != 0 ? offset * std::exp2(-std::abs(offset / maxOffset)) : offset;
}

}  // namespace ombrelast

#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// Layers that move by different shares of one offset, which gives the main menu its depth. Setting the position moves
/// the layers, not this node.
class CCParallaxLayer : public LayerColor {
public:
    static constexpr int kDefaultCapacity = 3;

    static Ref<CCParallaxLayer> create(int capacity = kDefaultCapacity);
    void initWithCapacity(int capacity) { capacity_ = capacity; }

    /// Ignored once the capacity is reached.
    void addLayer(Node* layer, float ratioX, float ratioY);
    void addLayer(Node* layer, float ratio) { addLayer(layer, ratio, ratio); }

    Point getInitialPosition() const { return initialPosition_; }
    /// Where the layers rest; they are put there at once.
    void setInitialPosition(Point position);
    /// The offset at which the rubber band halves the movement; 0 turns the band off on that axis.
    Point getMaxMoveOffset() const { return maxMoveOffset_; }
    void setMaxMoveOffset(Point offset) { maxMoveOffset_ = offset; }
    bool getMaxMoveOffsetRubberband() const { return rubberband_; }
    void setMaxMoveOffsetRubberband(bool on) { rubberband_ = on; }

    Point getPosition() const override { return position_; }
    void setPosition(Point position) override;
    void moveBy(Point delta) { setPosition(position_ + delta); }

private:
    float damped(float offset, float maxOffset) const;

    Point maxMoveOffset_;
    bool rubberband_ = true;
    Point initialPosition_;
    Point position_;
    int capacity_ = kDefaultCapacity;
    std::vector<Point> ratios_;  // by child index
};

}  // namespace ombrelast

#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Render/Sprite.h"

namespace engine {

/// Shows a sector of a sprite's picture, swept clockwise from twelve o'clock like the hand of a clock. It has the
/// sprite's size, is anchored at its centre and starts empty. Opacity and colour are the sprite's.
class ProgressTimer : public Node {
public:
    /// Null for a null sprite. The sprite does not become a child.
    static Ref<ProgressTimer> create(Sprite* sprite);
    explicit ProgressTimer(Sprite& sprite);

    Sprite* getSprite() const { return sprite_; }
    float getPercentage() const { return percentage_; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);
    /// Sweeps counter-clockwise, so that a falling percentage empties the picture clockwise.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }

    int getOpacity() const override { return sprite_->getOpacity(); }
    void setOpacity(int opacity) override { sprite_->setOpacity(opacity); }
    Color3B getColor() const override { return sprite_->getColor(); }
    void setColor(Color3B color) override { sprite_->setColor(color); }
    void draw(Renderer& renderer) override;
    std::string debugName() const override { return sprite_->debugName(); }

private:
    Ref<Sprite> sprite_;
    float percentage_ = 0;
    bool reverse_ = false;
};

/// Runs the percentage of the `ProgressTimer` that it is run on.
Ref<Action> progressFromTo(float duration, float from, float to);

}  // namespace engine

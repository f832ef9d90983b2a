/*
 * Turns progress into a frame index, and touches the sprite only when that index changes. The
 * duration is taken from the animation once, when the action is built.
 */
#include "Engine/Actions/Animate.h"

#include <algorithm>

#include "Engine/Render/Sprite.h"

namespace engine {

Animate::Animate(Animation& animation, int startFrame)
    : Action(animation.getDuration()),
      animation_(&animation),
      startFrame_(std::max(startFrame, 0) % std::max(animation.getFrameCount(), 1)),
      nextFrame_(startFrame_) {}

void Animate::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    nextFrame_ = startFrame_;
    shownFrame_ = -1;
}

void Animate::update(float t) {
    const int count = animation_->getFrameCount();
    if (count == 0) return;
    // With 4 frames and start frame 2, a `t` of 0.5 has played 2, which wraps to frame 0. The
    // clamp keeps a `t` of 1 from counting a fifth frame.
    const int played = std::clamp(static_cast<int>(t * static_cast<float>(count)), 0, count - 1);
    const int frame = (startFrame_ + played) % count;
    if (std::exchange(shownFrame_, frame) == frame) return;
    nextFrame_ = frame + 1;
    if (auto* sprite = as<Sprite>(getTarget())) sprite->setDisplayFrame(animation_->getFrames()[frame]);
}

Ref<Animate> animate(Animation* animation, int startFrame) {
    return animation ? make<Animate>(*animation, startFrame) : nullptr;
}

}  // namespace engine

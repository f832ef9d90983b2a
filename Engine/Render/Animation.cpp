/*
 * Builds animations from frame lists and finds them by name in one cache, which holds the
 * references and hands out plain pointers.
 */
#include "Engine/Render/Animation.h"

#include "Engine/Core/Log.h"

namespace engine {

Animation::Animation(SpriteFrames frames, float delayPerFrame)
    : frames_(std::move(frames)), delayPerFrame_(delayPerFrame) {
    // The duration follows from what is left: three frames, one of them null, at 0.5 seconds each
    // last 1 second.
    std::erase_if(frames_, [](const Ref<SpriteFrame>& frame) { return !frame; });
}

AnimationCache& AnimationCache::shared() {
    static auto* const cache = new AnimationCache;
    return *cache;
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    Animation* animation = findAnimation(name);
    if (!animation) reportProblem("Missing animation: %s", name.c_str());
    return animation;
}

Animation* AnimationCache::findAnimation(const std::string& name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second.get();
}

}  // namespace engine

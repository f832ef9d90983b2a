#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Render/SpriteFrame.h"

namespace engine {

using SpriteFrames = std::vector<Ref<SpriteFrame>>;

/// Sprite frames, each shown for the same time. The `Animate` action plays it.
class Animation : public Object {
public:
    /// Null frames are left out; an animation may have none.
    static Ref<Animation> create(SpriteFrames frames, float delayPerFrame) {
        return make<Animation>(std::move(frames), delayPerFrame);
    }
    Animation(SpriteFrames frames, float delayPerFrame);

    const SpriteFrames& getFrames() const { return frames_; }
    int getFrameCount() const { return static_cast<int>(frames_.size()); }
    float getDelayPerFrame() const { return delayPerFrame_; }
    /// Actions that exist already keep their pace.
    void setDelayPerFrame(float seconds) { delayPerFrame_ = seconds; }
    float getDuration() const { return static_cast<float>(frames_.size()) * delayPerFrame_; }

private:
    SpriteFrames frames_;
    float delayPerFrame_;
};

/// Animations shared by name.
class AnimationCache {
public:
    static AnimationCache& shared();

    /// Replaces an earlier animation of that name.
    void addAnimation(Animation* animation, const std::string& name) { animations_[name] = animation; }
    /// Null, reported, for an unknown name.
    Animation* animationByName(const std::string& name) const;
    /// For an animation that may well be absent: null, and no report.
    Animation* findAnimation(const std::string& name) const;
    void removeAllAnimations() { animations_.clear(); }

private:
    std::unordered_map<std::string, Ref<Animation>> animations_;
};

}  // namespace engine

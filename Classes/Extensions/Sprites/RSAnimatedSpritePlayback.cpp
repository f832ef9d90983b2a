/*
 * Starts, swaps and stops the sprite's frame animations. A form that starts one looks the name up
 * with requireAnimation, wraps the result in a CCAnimateAt and hands that to play, which runs it
 * under kAnimationTag in place of the animation before it. play also keeps the frames action in
 * innerAction_, from which forceSetFirstFrame takes its picture. While allowAnimationChange_ is
 * false, neither play nor stopAnimation touches the running animation.
 */
#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {
namespace {

// What the forms that name a start frame or a receiver log for an animation that the sprite does not have.
constexpr const char* kStartFrameFormMissing = "RSAnimatedSprite::animateByName m_AnimationDictionary: NULL";
constexpr const char* kBlockFormMissing = "RSAnimatedSprite::animateByNameBlock m_AnimationDictionary: NULL";

}  // namespace

void RSAnimatedSprite::animateByName(const std::string& name, int loops, Callback done) {
    animateByName(name, loops, 0, false, std::move(done));
}

void RSAnimatedSprite::animateByName(const std::string& name, int loops, float delay, bool hide, Callback done) {
    Animation* animation = requireAnimation(name);
    if (!animation) return;
    // The second hide fills delayFirst. With hide the sprite waits, shows, plays and hides;
    // without it the delay comes after the last loop and before done.
    const bool started = play(name, *CCAnimateAt::create(animation), {loops, delay, hide, hide, std::move(done)});
    // Without a delay the first frame goes up at once, not when the action first steps.
    if (!started || delay != 0) return;
    if (hide) setVisible(true);
    forceSetFirstFrame();
}

void RSAnimatedSprite::animateByNameBlock(const std::string& name, int loops, Callback done) {
    animateByNameBlock(name, 0, loops, 0, false, std::move(done));
}

void RSAnimatedSprite::animateByNameBlock(const std::string& name, int loops, float delay, bool hide, Callback done) {
    animateByNameBlock(name, 0, loops, delay, hide, std::move(done));
}

void RSAnimatedSprite::animateByNameBlock(const std::string& name, int startFrame, int loops, float delay, bool hide,
                                          Callback done) {
    // The true is delayFirst, so the block forms wait before the first frame even when hide is
    // false.
    playFrom(name, startFrame, {loops, delay, hide, true, std::move(done)}, kBlockFormMissing);
}

void RSAnimatedSprite::playFrom(const std::string& name, int startFrame, Playback playback, const char* missingLine) {
    if (Animation* animation = requireAnimation(name, missingLine)) {
        play(name, *CCAnimateAt::create(animation, startFrame), std::move(playback));
    }
}

void RSAnimatedSprite::animateRandomStartByName(const std::string& name, float fraction, int loops) {
    if (Animation* animation = requireAnimation(name)) {
        play(name, *CCAnimateAt::actionWithRandomStartAnimation(animation, fraction), {.loops = loops});
    }
}

void RSAnimatedSprite::replaceAnimationWithName(const std::string& name) {
    // Read before the stop, while the old animation still has its place; a negative index becomes
    // 0.
    const int frame = std::max(nextAnimationFrameIndex(), 0);
    stopAnimation();
    playFrom(name, frame, {}, kStartFrameFormMissing);
}

void RSAnimatedSprite::replaceAnimationWithNameIgnoreCurrent(const std::string& name) {
    playFrom(name, 0, {}, kStartFrameFormMissing);
}

void RSAnimatedSprite::setAnimationDelayForAnimationsContaining(const std::string& text, float delay) {
    for (const auto& [name, animation] : animations_) {
        if (animation) animation->setDelayPerFrame(delay);
    }
    if (!currentAnimation_.empty() && currentAnimation_.find(text) != std::string::npos)
        replaceAnimationWithName(currentAnimation_);
}

void RSAnimatedSprite::stopAnimation() {
    if (allowAnimationChange_) stopActionByTag(kAnimationTag);
}

void RSAnimatedSprite::forceSetFirstFrame() {
    if (!innerAction_) return;
    const SpriteFrames& frames = innerAction_->getAnimation()->getFrames();
    if (!frames.empty()) setDisplayFrame(frames.front());
}

// A missing name gives null, but an animation without frames is reported and still returned, so
// callers have to expect zero frames.
Animation* RSAnimatedSprite::requireAnimation(const std::string& name, const char* missingLine) const {
    Animation* animation = animationForName(name);
    if (!animation && missingLine) logDebug("%s", missingLine);
    if (!animation || animation->getFrameCount() == 0) {
        reportProblem("%s \"%s\" has no frames for the animation \"%s\"", className(typeid(*this)).c_str(),
                      basename_.c_str(), name.c_str());
    }
    return animation;
}

bool RSAnimatedSprite::play(const std::string& name, CCAnimateAt& frames, Playback playback) {
    innerAction_ = &frames;
    if (!allowAnimationChange_) return false;
    stopActionByTag(kAnimationTag);
    currentAnimation_ = name;

    // An endless animation never finishes, so delay, hide and done go unused; one without frames
    // counts as started although nothing runs.
    if (playback.loops < 0) {
        if (frames.getAnimation()->getFrameCount() > 0) runAction(tagged(kAnimationTag, repeatForever(&frames)));
        return true;
    }
    Actions steps{repeat(&frames, playback.loops)};
    if (playback.hide) steps = {show(), steps.front(), hide()};
    // Put in after show and hide, so with both flags the order is delay, show, frames, hide, done.
    steps.insert(playback.delayFirst ? steps.begin() : steps.end(), delay(playback.delay));
    steps.push_back(call(std::move(playback.done)));
    runAction(tagged(kAnimationTag, sequence(std::move(steps))));
    return true;
}

}  // namespace ombrelast

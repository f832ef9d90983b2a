#pragma once

#include "Classes/Extensions/Actions/CustomActions.h"

namespace ombrelast {

/// The sprite that every game object is drawn with. It knows its sheet by a basename, whose frames are called
/// "basename_01.png" onwards, keeps animations of those frames by name, and plays one of them at a time.
///
/// Sheet names may be given with or without the display class's suffix. Playing a name that the sprite does not have
/// does nothing and is reported: ask `animationForName` first where an animation may be absent.
class RSAnimatedSprite : public Sprite {
public:
    using Callback = std::function<void()>;
    /// As a number of loops. Delay, hiding and callback then play no part.
    static constexpr int kForever = -1;
    static constexpr int kAnimationTag = 129;
    static constexpr int kDefaultIndexLength = 2;

    static Ref<RSAnimatedSprite> create() { return make<RSAnimatedSprite>(); }
    /// Loads the sheet and shows its frame 1. Null when either is missing.
    static Ref<RSAnimatedSprite> createWithPlist(const std::string& plist);
    static Ref<RSAnimatedSprite> spriteWithPlist(const std::string& plist) { return createWithPlist(plist); }
    /// For frames that are cached already.
    static Ref<RSAnimatedSprite> createRSAnimatedSpriteWithBasename(const std::string& basename);

    virtual bool initWithPlist(const std::string& plist);
    /// An empty basename gives an empty sprite.
    virtual bool initWithBasename(const std::string& basename, int indexLength = kDefaultIndexLength);
    /// A single picture; the name must carry the display class's suffix.
    bool initWithFile(const std::string& file) override;
    virtual bool initWithImageFile(const std::string& file);

    // Sheets and frames

    static std::string frameNameWithIndexLength(int indexLength, const std::string& basename, int number);
    /// "towers/cannon-hd.plist" gives "cannon"; a name without a "." gives nothing.
    static std::string getBaseNameFromPlistName(const std::string& plist);
    /// Loads the sheet. A list that has no frames gives none.
    static SpriteFrames getSpriteFramesWithPlist(const std::string& plist) {
        return getSpriteFramesWithPlist("", plist);
    }
    /// Only the frames whose names contain `text`.
    static SpriteFrames getSpriteFramesWithPlist(const std::string& text, const std::string& plist);
    static SpriteFrame* getFrameWithPlist(const std::string& frameName, const std::string& plist);
    static int countFrameFromPlist(const std::string& plist);
    void addSpriteFramesFromPlist(const std::string& plist, bool adoptBasename = true);

    /// Stores an animation of the frames `from` up to but not including `to` in the engine's animation cache.
    /// `nameFormat` is a printf pattern for the basename and the number: "%s_%02d.png".
    static void animateWithFromFrame(const std::string& basename, int from, int to, float delay,
                                     const std::string& animationName, const char* nameFormat);
    /// Plays an animation of the engine's cache. Null when there is none of that name.
    static Ref<Animate> getAnimate(const std::string& name);

    // Animations. `delay` is seconds per frame, `defaultFrameInterval` where it is left out. A frame string is a range,
    // "01-04" or "04-01", or a list, "4,1,2,3". Frames that are not cached are skipped.

    void addAnimationWithName(const std::string& name, const std::string& frameString);
    void addAnimationWithName(const std::string& name, float delay, const std::string& frameString);
    void addAnimationWithName(const std::string& name, const std::string& basename, const std::string& frameString);
    void addAnimationWithName(const std::string& name, const std::string& basename, float delay,
                              const std::string& frameString);
    /// Both ends included. From 0 to 0 adds nothing.
    void addAnimationWithName(const std::string& name, int from, int to);
    void addAnimationWithName(const std::string& name, float delay, int from, int to);
    void addAnimationWithName(const std::string& name, const std::string& basename, float delay, int from, int to);
    /// The frames in the order given.
    void addAnimationWithName(const std::string& name, const std::string& basename, float delay,
                              const std::vector<int>& numbers);
    /// From a dictionary of names and frame strings.
    void addAnimationsWithFrameStringDictionary(const Value& frameStrings);
    void addAnimationsWithFrameStringDictionary(const Value& frameStrings, float delay);
    void setAnimation(Animation* animation, const std::string& name) { animations_[name] = animation; }
    void removeAnimationWithName(const std::string& name) { animations_.erase(name); }
    /// Null when absent.
    Animation* animationForName(const std::string& name) const;
    float animationDurationForName(const std::string& name) const;
    /// Gives every animation the new pace, and restarts the current one if its name contains `text`.
    void setAnimationDelayForAnimationsContaining(const std::string& text, float delay);
    virtual float defaultFrameInterval() const { return 1.0f / 12; }

    // Playing. With `hide` the sprite waits `delay`, is shown, plays and is hidden again. `done` comes last of all,
    // and never when another animation has taken over.

    /// Shows the first frame at once unless there is a delay, which without `hide` comes after the animation.
    void animateByName(const std::string& name, int loops = kForever, Callback done = {});
    void animateByName(const std::string& name, int loops, float delay, bool hide, Callback done = {});
    /// The form for calling back another object: the delay always comes first, and the first frame shows at the next
    /// step.
    void animateByNameBlock(const std::string& name, int loops, Callback done);
    void animateByNameBlock(const std::string& name, int loops, float delay, bool hide, Callback done = {});
    void animateByNameBlock(const std::string& name, int startFrame, int loops, float delay, bool hide, Callback done);
    /// Begins at a random frame within the first `fraction` of the animation.
    void animateRandomStartByName(const std::string& name, float fraction = 1, int loops = kForever);
    /// Loops `name`, going on from the frame number that the running animation has reached.
    void replaceAnimationWithName(const std::string& name);
    void replaceAnimationWithNameIgnoreCurrent(const std::string& name);
    void stopAnimation();
    void forceSetFirstFrame();
    /// -1 before the first animation.
    int nextAnimationFrameIndex() const { return innerAction_ ? innerAction_->getNextFrame() : -1; }

    const std::string& getBasename() const { return basename_; }
    void setBasename(const std::string& basename) { basename_ = basename; }
    /// The frames of the sheets that the sprite was made from.
    const SpriteFrames& getFrameSet() const { return frameSet_; }
    void setFrameSet(SpriteFrames frames) { frameSet_ = std::move(frames); }
    int getIndexLength() const { return indexLength_; }
    void setIndexLength(int digits) { indexLength_ = digits; }
    /// The name of the animation last started.
    const std::string& getCurrentAnimation() const { return currentAnimation_; }
    void setCurrentAnimation(const std::string& name) { currentAnimation_ = name; }
    /// The frame animation last prepared, which the running action wraps.
    CCAnimateAt* getAnimationInnterAction() const { return innerAction_; }
    void setAnimationInnterAction(CCAnimateAt* action) { innerAction_ = action; }
    using AnimationDictionary = std::unordered_map<std::string, Ref<Animation>>;
    const AnimationDictionary& getAnimationDictionary() const { return animations_; }
    void setAnimationDictionary(AnimationDictionary animations) { animations_ = std::move(animations); }
    /// While false, nothing starts or stops an animation.
    bool getAllowAnimationChange() const { return allowAnimationChange_; }
    void setAllowAnimationChange(bool allow) { allowAnimationChange_ = allow; }
    /// While false, `setZOrder` is ignored.
    bool getUpdateZOrder() const { return updateZOrder_; }
    void setUpdateZOrder(bool update) { updateZOrder_ = update; }
    void setZOrder(int z) override;

private:
    struct Playback {
        int loops = kForever;
        float delay = 0;
        bool hide = false;
        bool delayFirst = true;
        Callback done = {};
    };

    /// Null, reported, when absent. `missingLine` is the log line of the forms that have one.
    Animation* requireAnimation(const std::string& name, const char* missingLine = nullptr) const;
    /// The form that begins at a given frame and waits before it plays.
    void playFrom(const std::string& name, int startFrame, Playback playback, const char* missingLine);
    /// False when animation changes are not allowed.
    bool play(const std::string& name, CCAnimateAt& frames, Playback playback);
    void resetAnimations(const std::string& basename, int indexLength);

    std::string basename_;
    SpriteFrames frameSet_;
    int indexLength_ = kDefaultIndexLength;
    std::string currentAnimation_;
    bool updateZOrder_ = true;
    bool allowAnimationChange_ = true;
    Ref<CCAnimateAt> innerAction_;
    AnimationDictionary animations_;
};

/// The usual body of a `createWithPlist`: null when the sheet cannot be loaded.
template <class T>
Ref<T> makeWithPlist(const std::string& plist) {
    Ref<T> sprite = make<T>();
    if (!sprite->initWithPlist(plist)) return nullptr;
    return sprite;
}

template <class T>
Ref<T> makeWithBasename(const std::string& basename) {
    Ref<T> sprite = make<T>();
    if (!sprite->initWithBasename(basename)) return nullptr;
    return sprite;
}

template <class T>
Ref<T> makeWithFile(const std::string& file) {
    Ref<T> sprite = make<T>();
    if (!sprite->initWithFile(file)) return nullptr;
    return sprite;
}

}  // namespace ombrelast

#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

struct PropKind;

/// A piece of a level's dressing: an animal, a wave, an islet. Its `PropKind` says what it shows. It loops its "idle"
/// animation, or appears now and then to play it. The few that do more have classes of their own.
class VisualProp : public RSAnimatedSprite {
public:
    explicit VisualProp(const PropKind& kind) : kind_(kind) {}

    /// Loads the prop and sets it going. False, and an empty sprite, when its pictures are missing.
    virtual bool initVisualProp(float delay, float scale, float rotation, bool overlap);
    /// Both take the name without the display class's suffix.
    bool initWithPlist(const std::string& plist) override;
    bool initWithImageFile(const std::string& file) override;

    /// The name by which the level's file asks for it.
    std::string_view getClassName() const;
    /// Seconds from the start of one play of "idle" to the next; 0 loops it.
    float getDelay() const { return delay_; }
    void setDelay(float delay) { delay_ = delay; }
    bool getisOverlapingUnits() const { return isOverlapingUnits_; }
    bool animated() const { return !getAnimationDictionary().empty(); }
    /// How far from the prop's middle the kraken must stay.
    float powerSpawningDistance() const;

    /// Shows the prop for one play of "idle", and hides it after.
    virtual void animatePropRepeatEnd() { disappear(); }
    virtual void animatePropRepeat();
    /// With a delay, the prop is hidden between plays and starts at a random time, so that its like are out of step.
    virtual void animateProp();
    /// Plays `prop` every `delay` seconds, from now on.
    virtual void animateProp1(Node* prop);
    /// As `animateProp`, but it starts at once and never hides.
    virtual void animatePropWithDelayVisible();
    virtual void animatePropWithDelayVisible1() { animateByName("idle", 1); }
    virtual void resetAnimation();
    virtual void disappear() { setVisible(false); }

    /// One play of a delayed prop: it shows `prop` while "idle" plays once.
    void blockVisible(Node* prop);
    void blockVisibleIdle() { setVisible(false); }

    virtual void didTouch() {}
    /// Undoes what taps have done.
    virtual void resetPropRevivePressed() {}

protected:
    /// What a loaded prop does first.
    virtual void start();
    bool isIdle() const { return getCurrentAnimation() == "idle"; }
    void loopIdle() { animateByName("idle"); }
    /// Plays an animation once and goes back to looping "idle".
    void react(const std::string& animation);
    /// Drops whatever scene is under way, and idles.
    void restartIdling();
    void after(float seconds, Callback step);

private:
    bool loadPictures();

    const PropKind& kind_;
    float delay_ = 0;
    bool isOverlapingUnits_ = false;
};

/// Constructs the prop that a level's file names, to be set up with `initVisualProp`. Null for a name that no level
/// may use.
Ref<VisualProp> createVisualProp(std::string_view className);

}  // namespace ombrelast

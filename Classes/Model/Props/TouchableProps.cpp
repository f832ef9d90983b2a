/*
 * Plays the answers to a tap for props that need no partner. Where a scene must not be cut short
 * by another tap, the prop checks a flag or whether "idle" is its current animation, and ignores
 * the tap otherwise. The callback at the end of the scene goes back to "idle" or sets the flag
 * again, so a scene that never reached it would leave the prop deaf.
 */
#include "Classes/Model/Props/TouchableProps.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/PlayerProfiles/AchievementsManager.h"
#include "Classes/Model/Props/PropCatalogue.h"

namespace ombrelast {
namespace {

constexpr float kReachSeconds = 0.3f;
constexpr float kGulpSeconds = 0.3f;

constexpr int kPulseTag = 100;
constexpr float kBrightenSeconds = 0.5f;
constexpr float kBrightSeconds = 2.5f;

constexpr float kPuckerSeconds = 0.45f;
constexpr Point kHeartOffset{20, 25};

constexpr float kDeadSeconds = 10;

}  // namespace

void DrunkVisualProp::drink() {
    if (!std::exchange(canDrink_, false)) return;
    scheduleOnce(&DrunkVisualProp::drinkInner, kReachSeconds);
}

void DrunkVisualProp::drinkInner() {
    // isIdle must be asked before "drink" starts, as that replaces the current animation. The gulp
    // sounds 0.6 seconds after the tap: 0.3 for the reach and 0.3 more here.
    if (isIdle()) after(kGulpSeconds, [] { SoundManager::playEffect("prop_drunk.mp3", SOUND_FX_GROUP::Host); });
    animateByName("drink", 1, [this] {
        loopIdle();
        canDrink_ = true;
    });
}

void FrogVisualProp::didTouchFrog() {
    if (++tapCount_ > 1) return;
    SoundManager::playEffect("prop_frog.mp3", SOUND_FX_GROUP::Interface);
    animateByName("jump", 1, [this] { disappear(); });
    AchievementsManager::sharedManager().hopIt();
}

// The jump only hides the frog, so clearing the count and idling again is enough to bring it back.
void FrogVisualProp::resetPropRevivePressed() {
    tapCount_ = 0;
    restartIdling();
}

void KodamaVisualProp::start() {
    const Ref<Action> pulsing = repeatForever(pulse());
    pulsing->setTag(kPulseTag);
    runAction(pulsing);
}

void KodamaVisualProp::didTouchKodama() {
    runAction(sequence(fadeTo(kBrightenSeconds, 255), delay(kBrightSeconds)));
    animateRandomStartByName("headshake", 1, 1);
}

// One round takes 2.4 seconds; that of KodamaType02VisualProp takes 2.2 and that of
// KodamaType03VisualProp 1.5.
Ref<Action> KodamaType01VisualProp::pulse() const {
    return sequence(delay(0.1f), fadeTo(0.9f, 255), delay(0.1f), fadeTo(0.6f, 220), delay(0.1f), fadeTo(0.6f, 175));
}

Ref<Action> KodamaType02VisualProp::pulse() const {
    return sequence(delay(0.1f), fadeTo(0.3f, 200), delay(0.2f), fadeTo(0.3f, 230), delay(0.5f), fadeTo(0.6f, 255),
                    delay(0.2f));
}

Ref<Action> KodamaType03VisualProp::pulse() const {
    return sequence(delay(0.3f), fadeTo(0.3f, 200), delay(0.1f), fadeTo(0.3f, 255), delay(0.2f), fadeTo(0.3f, 230));
}

void LostArcVisualProp::didTouchLostArc() {
    if (!isIdle()) return;
    SoundManager::playEffect("prop_the_arc.mp3", SOUND_FX_GROUP::Interface);
    react("open_arc");
    AchievementsManager::sharedManager().raiders();
}

void MaidenVisualProp::didTouchMaiden() {
    if (!std::exchange(isReady_, false)) return;
    SoundManager::playEffect("prop_maiden.mp3", SOUND_FX_GROUP::Host);
    animateByName("sendKiss", 1, [this] {
        loopIdle();
        isReady_ = true;
    });
    // The heart leaves 0.45 seconds into the kiss and plays 6 frames of 0.12, so it is gone after
    // 1.17 seconds. The 16 frames of "sendKiss" last 1.92, so she has no second heart out before
    // the first has vanished.
    after(kPuckerSeconds, [this] { releaseHeart(); });
    AchievementsManager::sharedManager().loverBoy();
}

void MaidenVisualProp::releaseHeart() {
    const Ref<RSAnimatedSprite> heart = createWithPlist("heart.plist");
    if (!heart) return;
    heart->setPosition(getContentSize().at(0.5f, 0.5f) + kHeartOffset * typeDevice());
    addChild(heart);
    heart->addAnimationWithName("kiss", kPropFrameSeconds, "1-6");
    heart->animateByName("kiss", 1, [self = heart.get()] { self->removeFromParent(); });
}

void SkeletonVisualProp::didTouchSkeleton() {
    SoundManager::playEffect("prop_skeleton.mp3", SOUND_FX_GROUP::Host);
}

void UndeadSheepVisualProp::didTouchUndeadSheep() {
    // Neither "die" nor "revive" counts as idle, so taps go unheeded until react has returned to
    // "idle".
    if (isIdle()) animateByName("die", 1, kDeadSeconds, false, [this] { react("revive"); });
}

}  // namespace ombrelast

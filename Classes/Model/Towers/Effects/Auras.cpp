/*
 * Sets up short-lived marks on the map. Each `init` loads its picture first and gives up if that
 * fails, then starts actions that run by themselves and end by removing the sprite. The caller has
 * to add the sprite to a layer, but need not keep track of it.
 */
#include "Classes/Model/Towers/Effects/Auras.h"

#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {

bool MapAura::initWithFilename(const std::string& frameName, Point position, float scale, float duration) {
    constexpr float kFlashSeconds = 0.05f;
    constexpr int kPeakOpacity = 192;
    if (!initWithSpriteFrameName(frameName)) return false;
    setPosition(position);
    setOpacity(0);
    setScale(scale * 0.5f);
    // The ring is visible for 0.4 of `duration`: 0.4 seconds by default, 0.05 to flash up and 0.35
    // to fade. `duration` must stay above 0.125, or no time is left for the fade.
    const float seconds = duration * 0.4f;
    const Ref<Action> flash = sequence(fadeTo(kFlashSeconds, kPeakOpacity), fadeTo(seconds - kFlashSeconds, 0));
    runAction(sequence(easeOut(spawn(flash, scaleTo(seconds, scale * 1.6f)), 2), removeSelf()));
    return true;
}

bool PowerUnavailableAura::initWithPosition(Point position) {
    constexpr float kLifeSeconds = 1.05f;
    constexpr float kFrameSeconds = 0.0275f;
    constexpr const char* kFadeIn = "player_power_fade_in";
    constexpr const char* kFadeOut = "player_power_fade_out";
    if (!initWithBasename("power_x")) return false;
    setPosition(position);
    addAnimationWithName(kFadeIn, kFrameSeconds, "01-04");
    addAnimationWithName(kFadeOut, kFrameSeconds, "04-01");

    setScale(0);
    // The scaling lasts 0.5 + 0.35 + 0.2 = 1.05 seconds, the same as `kLifeSeconds`. Change them
    // together, because the frame sequence below removes the sprite.
    runAction(sequence(easeElasticOut(scaleTo(0.5f, 1), 0.55f), delay(0.35f), easeIn(scaleTo(0.2f, 0), 3)));
    runAction(easeInOut(rotateTo(0.3675f, 8), 2));
    fadeInDuration_ = animationDurationForName(kFadeIn);
    fadeOutDuration_ = animationDurationForName(kFadeOut);
    // The hold fills what the two fades leave: at four frames of 0.0275 seconds each fade takes
    // 0.11, which leaves 0.83.
    const float hold = kLifeSeconds - fadeInDuration_ - fadeOutDuration_;
    runAction(
        sequence(animate(animationForName(kFadeIn)), delay(hold), animate(animationForName(kFadeOut)), removeSelf()));
    return true;
}

bool PiratePowerActivationAura::initWithPosition(Point position) {
    if (!initWithBasename("power_target")) return false;
    setPosition(position);
    runAction(sequence(scaleTo(0.2f, 1.5f), scaleTo(0.1f, 1)));
    // Repeated numbers hold a frame longer, here the first and the last. The end of these frames
    // removes the sprite, whatever the scaling has reached.
    playOnceAndRemove(*this, "player_power_fade_in", "1,1,1,2,3,4,4");
    return true;
}

bool RelicPowerActivationAura::initWithPosition(Point position) {
    if (!initWithSpriteFrameName("power_magic.png")) return false;
    setPosition(position);
    setOpacity(0);
    // Visible for 0.6 seconds in all; it starts at opacity 0 so that the fade-in does not begin
    // with a flash.
    runAction(sequence(fadeIn(0.1f), delay(0.4f), fadeOut(0.1f), removeSelf()));
    return true;
}

}  // namespace ombrelast

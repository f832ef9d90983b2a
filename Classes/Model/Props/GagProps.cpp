/*
 * Plays the small jokes hidden in props that react to taps. Most count their taps, run a short
 * chain of animations in which each starts the next when it ends, and reach a finale at a fixed
 * count. What happens outside the prop itself, such as the dragon's flame or the rabbit coming
 * out, is left to a delegate, which may be absent. A revive puts most of them back to their first
 * state so that the joke can be played again.
 */
#include "Classes/Model/Props/GagProps.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/PlayerProfiles/AchievementsManager.h"
#include "Classes/Model/Props/PropCatalogue.h"

namespace ombrelast {
namespace {

constexpr const char* kBardReplies = "BardVisualProp";
constexpr const char* kBardSong = "prop_bard.mp3";
constexpr int kSongs = 3;
constexpr int kStrumsPerSong = 22;
constexpr float kBreathSeconds = 0.1f;
constexpr float kHairDelaySeconds = 0.18f;
constexpr float kKnockedOutSeconds = 2;

constexpr int kPuffs = 3;
constexpr float kFlameDrop = 15;

constexpr int kPokesPerRound = 3;
/// One poke: the nine frames of his "idle".
constexpr float kPokeSeconds = 9 * kPropFrameSeconds;
constexpr int kNativeIdlingTag = 8392;
constexpr float kShellWaitSeconds = 1;
constexpr float kShellClosingSeconds = 7 * kPropFrameSeconds;

constexpr int kBoneThrows = 5;

constexpr int kWaterings = 5;
constexpr int kPoursPerWatering = 5;

}  // namespace

// The bard

void BardVisualProp::onEnter() {
    VisualProp::onEnter();
    // The callback holds a bare pointer to the bard, so onExit() has to remove it before he can be
    // destroyed.
    Bridge::shared().addReply(kBardReplies, "responsePlaying", *this,
                              [this](const Value& reply) { responsePlaying(reply); });
}

void BardVisualProp::onExit() {
    VisualProp::onExit();
    Bridge::shared().removeReplies(kBardReplies, *this);
}

void BardVisualProp::didTouchBardProp() {
    // A tap only asks whether the song is already sounding; the singing starts in
    // responsePlaying() when the answer arrives.
    if (songCount_ < kSongs) SoundManager::requestEffectPlaying(kBardSong);
}

void BardVisualProp::responsePlaying(const Value& reply) {
    // The number of songs is checked again here, because it may have gone up between the question
    // and the answer.
    if (reply.isNull() || reply["isPlaying"].asString() == "1" || !isReady_ || songCount_ >= kSongs) return;
    // Cleared before the short breath, so that a second answer within that tenth of a second can't
    // start another song.
    isReady_ = false;
    SoundManager::playEffect(kBardSong, SOUND_FX_GROUP::Host);
    after(kBreathSeconds, [this] { didTouchBardPropInner(); });
}

void BardVisualProp::didTouchBardPropInner() {
    // Counts first: songs one and two give 1 and 2 and end normally, while the third gives 3 and
    // goes on to the last ending and the achievement.
    if (++songCount_ < kSongs) return animateByName("action", kStrumsPerSong, [this] { endSong(); });
    animateByName("action", kStrumsPerSong, [this] { endLastSong(); });
    AchievementsManager::sharedManager().tralala();
}

void BardVisualProp::endSong() {
    animateByName("actionIdle", 1, [this] {
        loopIdle();
        // Only now may he sing again, so taps during the closing animation start nothing.
        isReady_ = true;
    });
}

void BardVisualProp::endLastSong() {
    // Runs beside the animation started below, so the delegate hears of it 0.18 seconds into that
    // animation and not at its end.
    after(kHairDelaySeconds, [this] {
        if (getDelegate()) getDelegate()->bardWillStartHairAnimations();
    });
    animateByName("action", 1, [this] { animateByName("actionIdle", 1, [this] { lieSmashed(); }); });
}

void BardVisualProp::lieSmashed() {
    // The last link of the chain: "hitIdle", then "smashedIdle" twice, then this. Although he is
    // marked ready again, the count of 3 keeps him silent until a revive sets it to 0.
    const auto lieStill = [this] {
        animateByName("hitIdle", 1);
        isReady_ = true;
    };
    animateByName("hitIdle", 1, kKnockedOutSeconds, false,
                  [this, lieStill] { animateByName("smashedIdle", 2, lieStill); });
}

void BardVisualProp::resetPropRevivePressed() {
    songCount_ = 0;
    isReady_ = true;
    restartIdling();
}

// The dragon and the sheep

void DragonSmokeVisualProp::didTouchDragon() {
    ++tapCount_;
    // Taps one to three give a puff each, the fourth gives fire, and later ones do nothing.
    if (tapCount_ <= kPuffs) puff();
    if (tapCount_ == kPuffs + 1) breatheFire();
}

void DragonSmokeVisualProp::puff() {
    SoundManager::playEffect("prop_dragon_smoke.mp3", SOUND_FX_GROUP::Host);
    setVisible(true);
    animateByName("idle", 1, [this] {
        animateByName("paused");
        disappear();
    });
}

void DragonSmokeVisualProp::breatheFire() {
    disappear();
    SoundManager::playEffect("prop_dragon_fire.mp3", SOUND_FX_GROUP::Voices);
    // Cuts off a puff that is still under way before the flame takes over.
    stopAllActions();
    if (!getDelegate()) return;
    const Size size = getContentSize();
    // The top right corner, lowered a little, in the dragon's own coordinates and not the map's.
    // For a size of 100 by 80 and a factor of 2 it is (100, 80 - 30) = (100, 50).
    getDelegate()->dragonWillFireFlameFromPosition(
        {size.width, size.height - kFlameDrop * Utils::getkIpadToIphoneFactor()});
}

void SheepVisualProp::resetPropRevivePressed() {
    restartIdling();
    setVisible(true);
}

// The islander and the clam

void OctopusNativeVisualProp::start() {
    idleTime_ = kPokeSeconds;
    isUpset_ = false;
    // Three pokes of nine frames make 27 frames. The second idle gets the same time, so the whole
    // loop takes 54.
    const float round = idleTime_ * kPokesPerRound;
    const Ref<Action> idling = repeatForever(
        sequence(call([this] { animateIdle1(); }), delay(round), call([this] { animateIdle2(); }), delay(round)));
    idling->setTag(kNativeIdlingTag);
    runAction(idling);
}

void OctopusNativeVisualProp::animateIdle1() {
    animateByName("idle", kPokesPerRound);
}

void OctopusNativeVisualProp::didTouchOctopusNative() {
    // Once upset he ignores taps until start() clears the flag.
    if (!isUpset_ && getDelegate()) getDelegate()->octopusNativeWillTryToCatchShell();
}

void OctopusNativeVisualProp::upset() {
    isUpset_ = true;
    // The loop has to stop first, or its next turn would replace the frozen pose with idling.
    stopActionByTag(kNativeIdlingTag);
    animateByName("frozen");
    after(kShellClosingSeconds, [this] { animateByName("upset"); });
}

void OctopusNativeVisualProp::resetPropRevivePressed() {
    // Clears the old loop before start() adds a new one; otherwise two would run against each
    // other.
    stopAllActions();
    start();
}

void OctopusShellVisualProp::didTouchOctopusShell() {
    if (isOpen_) closeShell();
}

void OctopusShellVisualProp::closeShell() {
    SoundManager::playEffect("prop_clam_and_native.mp3", SOUND_FX_GROUP::Host);
    // The exchange marks the clam closed at once, so a repeated call during the one-second wait
    // plays the sound but doesn't make it snap twice.
    if (std::exchange(isOpen_, false)) after(kShellWaitSeconds, [this] { snapShut(); });
}

void OctopusShellVisualProp::snapShut() {
    animateByName("close", 1, [this] { animateByName("idleClosed"); });
    // Told as the closing begins, not when it is finished.
    if (getDelegate()) getDelegate()->shellClosed(*this);
}

void OctopusShellVisualProp::resetPropRevivePressed() {
    isOpen_ = true;
    restartIdling();
}

// The lookout in the palm

void PalmSoldierVisualProp::didTouchPalmSoldier() {
    if (!isIdle()) return;
    // The first tap is only a warning; the second wiggles once more and throws him when that
    // wiggle ends.
    if (++tapCount_ == 1) return react("wiggle");
    animateByName("wiggle", 1, [this] { throwAway(); });
    AchievementsManager::sharedManager().imperialairways();
}

void PalmSoldierVisualProp::throwAway() {
    SoundManager::playEffect("prop_tree_fling.mp3", SOUND_FX_GROUP::Interface);
    if (getDelegate()) getDelegate()->throwSoldierAwayScreenAtPosition(getPosition());
    animateByName("throw_away", 1);
}

void PalmSoldierVisualProp::resetPropRevivePressed() {
    tapCount_ = 0;
    restartIdling();
}

// The rabbit

void RabbitEyesVisualProp::didTouchRabbitEyes() {
    if (!isIdle()) return;
    ++tapCount_;
    // Five taps bring bones and the sixth brings out the rabbit. Taps while he is busy return
    // above without being counted, so fast tapping doesn't get there sooner.
    if (tapCount_ <= kBoneThrows) {
        SoundManager::playEffect("prop_rabbit_holygrail.mp3", SOUND_FX_GROUP::Interface);
        react("angry_eyes");
        throwBones();
    } else if (tapCount_ == kBoneThrows + 1) {
        disappear();
        if (getDelegate()) getDelegate()->rabbitWillAppear();
        AchievementsManager::sharedManager().holygrail();
    }
}

void RabbitEyesVisualProp::throwBones() {
    const Ref<RSAnimatedSprite> bones = createWithPlist("rabbit_bones.plist");
    if (!bones) return;
    // Half the bones' own width is added so that, anchored in the middle, they start just outside
    // the right edge: 60 wide with bones of 20 gives x = 70.
    bones->setPosition({getContentSize().width + bones->getContentSize().width / 2, 0});
    addChild(bones);
    bones->addAnimationWithName("throw_Bones", kPropFrameSeconds, "1-4");
    bones->animateByName("throw_Bones", 1, [self = bones.get()] { self->removeFromParent(); });
}

void RabbitEyesVisualProp::resetPropRevivePressed() {
    tapCount_ = 0;
    restartIdling();
}

void RabbitVisualProp::moveOutOfCave() {
    animateByName("jump", 1, [this] { animateByName("shiny_eyes"); });
}

// The gardener

void ZombieGardenerVisualProp::didTouchZombieGardener() {
    // The order of the tests matters: a tap while he is busy isn't counted, and from the sixth
    // counted tap on nothing happens.
    if (!isIdle() || ++waterCount_ > kWaterings) return;
    SoundManager::playEffect("prop_zombie.mp3", SOUND_FX_GROUP::Interface);
    animateByName("water_plant", kPoursPerWatering, [this] {
        // Checked after the pouring, so the hand grows when the fifth watering is finished and not
        // at the tap.
        if (waterCount_ == kWaterings && getDelegate()) getDelegate()->zombieGardenerHandWillGrow();
        loopIdle();
    });
}

void ZombieGardenerVisualProp::resetPropRevivePressed() {
    waterCount_ = 0;
    restartIdling();
}

}  // namespace ombrelast

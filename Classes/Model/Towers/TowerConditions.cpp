/*
 * Puts a tower out of action for a time or marks it as cheered on, and lets either condition run
 * out by itself. Each is timed by an action that runs on the tower under a tag of its own, so a
 * fresh start can stop the earlier timer. A stun is counted in `stunCount_`, which goes from the
 * taps plus one down to 1 when recovery begins and to 0 a little later. Until it reads 0 the fire
 * cycle accepts no new target.
 */
#include "Classes/Application/Utils.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {

// What others do to a tower: the admiral stuns it, and hired units cheer it on.

namespace {

constexpr int kStunRecoveryTag = 1435893;
constexpr int kStunResetTag = 1435894;
constexpr int kStunHandTag = 4000;
/// From the end of the flames until the tower aims again.
constexpr float kRecoverySeconds = 1;

// `addStunFlames` stores a row's index as the tag of its flame, and `recoverFromStun` reads the
// tag back to find `endDelay`.
struct StunFlame {
    Point offset;  ///< from the tower's anchor
    // Grows with `typeDevice()`: at a factor of 2 the first flame stands at 8 - 30 * 2 = -52
    // points from the anchor.
    Point scaledOffset;
    const char* animation;
    float scaleX;
    float endDelay;
};
constexpr StunFlame kStunFlames[] = {
    {{8, 0}, {-30, 0}, "side_idle", 1, 0.1f},
    {{3, 0}, {0, -10}, "idle", 1, 0},
    {{8, 0}, {15, 0}, "side_idle", -1, 0.2f},
};

constexpr int kMoraleTag = 1435895;
constexpr float kMoraleSeconds = 6;
constexpr float kGlowFadeSeconds = 0.3f;
constexpr int kCrownLoops = 3;

}  // namespace

// Recovery starts one second early: with a `duration` of 5 it begins at second 4, and the count is
// cleared at second 5. Three taps start the count at 4, and the third brings it to 1. With no taps
// it starts at 1, where only the timer ends the stun.
void Tower::stunWithTapCount(int taps, int handLoops, float duration) {
    stunCount_ = std::max(taps, 0) + 1;
    stopActionByTag(kStunRecoveryTag);
    // A reset still pending from an earlier stun would clear the count in the middle of this one.
    stopActionByTag(kStunResetTag);
    // Cancels the scheduled shot too. `update` goes on offering targets, but
    // `chooseEnemyForAttack` turns them down.
    lostSightOfEnemy();
    addStunFlames();
    addStunHand(handLoops);
    runAction(
        tagged(kStunRecoveryTag, sequence(delay(duration - kRecoverySeconds), call([this] { recoverFromStun(); }))));
}

void Tower::addStunFlames() {
    static const Value animations = Value::dictionary({{"start", "1-5"},
                                                       {"idle", "6-11"},
                                                       {"end", "12-14"},
                                                       {"side_start", "15-19"},
                                                       {"side_idle", "20-25"},
                                                       {"side_end", "26-28"}});
    for (int index = 0; index < std::ssize(kStunFlames); ++index) {
        const StunFlame& layout = kStunFlames[index];
        const Ref<RSAnimatedSprite> flame = RSAnimatedSprite::createWithPlist("Images/Game/FX/stun_fx_fire.plist");
        if (!flame) return;
        flame->addAnimationsWithFrameStringDictionary(animations);
        flame->setAnchorPoint({0.5f, 0});
        flame->setPosition(getAnchorPointInPoints() + layout.offset + layout.scaledOffset * typeDevice());
        flame->setScaleX(layout.scaleX);
        flame->animateByName(layout.animation);
        addChild(flame, 0, index);
        stunAnimations_.push_back(flame);
    }
}

void Tower::addStunHand(int loops) {
    if (stunHand_) stunHand_->removeFromParent();
    stunHand_ = RSAnimatedSprite::createWithPlist("Images/Game/FX/stun_fx_hand.plist");
    if (!stunHand_) return;
    stunHand_->setTag(kStunHandTag);
    // The hand belongs to the battle's overlay, not to the tower, so it needs the tower's place on
    // the map.
    stunHand_->setPosition(getPosition());
    stunHand_->setAnchorPoint({0, 0.8f});
    stunHand_->addAnimationWithName("idle", "1-3");
    stunHand_->animateByName("idle", loops);
    const float seconds = static_cast<float>(loops) * stunHand_->animationDurationForName("idle");
    stunHand_->runAction(sequence(delay(seconds), removeSelf()));
    addToBattle(*stunHand_, BattleLayer::kOverlay);
}

bool Tower::tapped() {
    if (stunCount_ > 1 && --stunCount_ == 1) {
        stunEndedByTaps_ = true;
        recoverFromStun();
    }
    return stunCount_ == 0;
}

void Tower::recoverFromStun() {
    stopActionByTag(kStunRecoveryTag);
    stunCount_ = std::min(stunCount_, 1);  // further taps must not start a second recovery
    // The list is emptied first, so it is free for the next stun while these flames, still
    // children of the tower, go out one after another.
    for (RSAnimatedSprite* flame : std::exchange(stunAnimations_, {})) {
        const auto goOut = [flame] { flame->animateByName("end", 1, [flame] { flame->removeFromParent(); }); };
        flame->runAction(sequence(delay(kStunFlames[flame->getTag()].endDelay), call(goOut)));
    }
    // After a timeout the hand may finish waving. A hidden hand still runs its own removal.
    if (std::exchange(stunEndedByTaps_, false) && stunHand_) stunHand_->setVisible(false);
    runAction(tagged(kStunResetTag, sequence(delay(kRecoverySeconds), call([this] { resetStunCount(); }))));
}

void Tower::setMoraleBoostActivated(bool activated) {
    // A boost that is already on gets neither a second crown nor more time. Switching off only
    // clears the flag.
    if (std::exchange(moraleBoostActivated_, activated) == activated || !activated) return;
    addMoraleCrown();
    addMoraleGlow();
    const auto wearOff = [this] {
        if (moraleGlow_) moraleGlow_->runAction(sequence(fadeOut(kGlowFadeSeconds), removeSelf()));
        // The fading glow stays a child until its action removes it; letting go of it here allows
        // the next boost to make a new one.
        moraleGlow_.reset();
        setMoraleBoostActivated(false);
    };
    stopActionByTag(kMoraleTag);
    runAction(tagged(kMoraleTag, sequence(delay(kMoraleSeconds), call(wearOff))));
}

Point Tower::moraleBoostOffset() const {
    return {getContentSize().width / 2, getTextureRect().size.height};
}

void Tower::addMoraleCrown() {
    RSAnimatedSprite* crown = RSAnimatedSprite::createRSAnimatedSpriteWithBasename("crown");
    if (!crown) return;
    crown->addAnimationWithName("appear", "1-1");
    crown->addAnimationWithName("idle", "2-7");
    crown->setAnchorPoint({0.5f, 0});
    crown->setPosition(moraleBoostOffset());
    addChild(crown);
    crown->animateByName("appear", 1, [crown] {
        crown->animateByName("idle", kCrownLoops, [crown] { playOnceAndRemove(*crown, "disappear", "8-8"); });
    });
}

void Tower::addMoraleGlow() {
    // A boost that was switched off early leaves its glow up until the timer ends. One that starts
    // before then keeps this glow and restarts the timer.
    if (moraleGlow_) return;
    moraleGlow_ = RSAnimatedSprite::createRSAnimatedSpriteWithBasename("glow");
    if (!moraleGlow_) return;
    moraleGlow_->addAnimationWithName("idle", "1-6");
    moraleGlow_->animateByName("idle");
    moraleGlow_->setAnchorPoint({0.5f, 0});
    moraleGlow_->setOpacity(0);
    moraleGlow_->runAction(fadeIn(kGlowFadeSeconds));
    placeMoraleGlow();
    addChild(moraleGlow_);
}

void Tower::placeMoraleGlow() {
    if (moraleGlow_) moraleGlow_->setPosition({getContentSize().width / 2, 0});
}

}  // namespace ombrelast

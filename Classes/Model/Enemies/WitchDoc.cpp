/*
 * Shows the rider, the smoke and the burst that go with the boss. Animation names are put together
 * from a prefix and a facing, and the boss is handed to the calls that need its state to choose
 * between them. A drain runs as a chain from playDrainEffect() to playDrainEffect2(), and
 * draining_ keeps turns and refreshes from breaking into it.
 */
#include "Classes/Model/Enemies/WitchDoc.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Model/Enemies/Effects/EnemySprites.h"
#include "Classes/Model/Enemies/WitchDoctorEnemy.h"

namespace ombrelast {
namespace {

// Off centre: a sprite's position is the point a quarter of the way along its bottom edge.
constexpr Point kAnchor{0.25f, 0};
constexpr float kDyingDelay = 0.2f;

/// Sailing away he is shown from the side.
struct Pose {
    std::string_view prefix;
    const char* front;
    const char* side;
};
constexpr Pose kPoses[] = {
    {"air_", "10-16", "1-6"},
    {"swim_", "38-42", "25-29"},
    {"drain_air_", "17-19", "07-09"},
    {"drain_swim_", "17-19", "30-32"},
    {"after_explosion_", "20-25", "33-37"},
    {"die_", "46-54", "46-54"},
};

// The first pose, for example, registers air_front with frames 10-16, and both air_right and
// air_back with 1-6.
void addPose(RSAnimatedSprite& sprite, const Pose& pose) {
    const std::string prefix(pose.prefix);
    sprite.addAnimationWithName(prefix + "front", pose.front);
    sprite.addAnimationWithName(prefix + "right", pose.side);
    sprite.addAnimationWithName(prefix + "back", pose.side);
}

}  // namespace

bool WitchDoc::init() {
    if (!initWithPlist(enemySheet("witch_doctor"))) return false;
    setAnchorPoint(kAnchor);
    for (const Pose& pose : kPoses) addPose(*this, pose);
    return true;
}

std::string WitchDoc::actionFormatStringWithDoc(const WitchDoctorEnemy& boss) {
    return boss.isSwimming() ? "swim_" : "air_";
}

void WitchDoc::updateOrientation(SpriteOrientation facing, const WitchDoctorEnemy& boss) {
    // The exchange comes first so that a turn during a drain is still recorded. Only the change of
    // animation is held back, and the refresh in playDrainEffect2() makes up for it.
    if (std::exchange(orientation_, facing) == facing || draining_) return;
    replaceAnimationWithName(actionFormatStringWithDoc(boss) + boss.orientationAnimationSubstring());
}

void WitchDoc::forceUpdateOrientationAnimationWithDoc(const WitchDoctorEnemy& boss) {
    if (!draining_) animateByName(actionFormatStringWithDoc(boss) + boss.orientationAnimationSubstring());
}

void WitchDoc::playDrainEffect(const WitchDoctorEnemy& boss, int loops) {
    draining_ = true;
    if (delegate_) delegate_->witchDocWillPlayDrainEffect(*this);
    SoundManager::playEffect("boss_witch_doctor_power.mp3", SOUND_FX_GROUP::Weapons);
    // For a swimming boss that faces the front this is drain_swim_front, so prefixes in kPoses
    // must keep to this pattern.
    const std::string name = "drain_" + actionFormatStringWithDoc(boss) + boss.orientationAnimationSubstring();
    // The name is copied, as the local string is gone when the callback runs, and the repeats keep
    // the facing of the first cast. The boss is held by reference and has to outlive the
    // animation.
    animateByName(name, 1, [this, &boss, name, loops] { playDrainEffect1(boss, name, loops); });
}

void WitchDoc::playDrainEffect1(const WitchDoctorEnemy& boss, const std::string& name, int loops) {
    // With nothing to repeat, the first cast was the whole drain and its end follows at once.
    if (loops <= 0) return playDrainEffect2(boss);
    animateByName(name, loops, [this, &boss] { playDrainEffect2(boss); });
}

void WitchDoc::playDrainEffect2(const WitchDoctorEnemy& boss) {
    // Cleared before the refresh below, which does nothing while it is set.
    draining_ = false;
    if (delegate_) delegate_->witchDocDidPlayDrainEffect(*this);
    forceUpdateOrientationAnimationWithDoc(boss);
}

void WitchDoc::playFall(const WitchDoctorEnemy& boss, Callback done) {
    // The fall cuts off a running drain, whose end would have cleared this. Left set, it would
    // keep him from ever turning again.
    draining_ = false;
    animateByName(boss.animationNameForFacing("after_explosion_%s"), 1, std::move(done));
}

void WitchDoc::playDyingEffect(const WitchDoctorEnemy& boss) {
    animateByNameBlock(boss.animationNameForFacing("die_%s"), 1, kDyingDelay, true, [this] { playDyingEffect1(); });
}

void WitchDoc::playDyingEffect1() {
    removeFromParent();
}

bool CrocSmoke::init() {
    if (!initWithPlist(enemySheet("croc_smoke"))) return false;
    setAnchorPoint(kAnchor);
    // Both lists end with frame 11 five times, so half of each ten-step round rests on that one
    // picture.
    addPose(*this, {"croc_smoke_", "6,7,8,9,10,11,11,11,11,11", "1,2,3,4,5,11,11,11,11,11"});
    return true;
}

void CrocSmoke::updateOrientation(SpriteOrientation facing, const WitchDoctorEnemy& boss) {
    if (std::exchange(orientation_, facing) != facing)
        replaceAnimationWithName(boss.animationNameForFacing("croc_smoke_%s"));
}

void CrocSmoke::forceUpdateOrientationAnimationWithDoc(const WitchDoctorEnemy& boss) {
    animateByName(boss.animationNameForFacing("croc_smoke_%s"));
}

bool WitchExplosion::init() {
    if (!initWithPlist(enemySheet("witch_explosion"))) return false;
    setAnchorPoint(kAnchor);
    addAnimationWithName("witch_explosion", "1-6");
    return true;
}

}  // namespace ombrelast

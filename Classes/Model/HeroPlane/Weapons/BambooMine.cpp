/*
 * A mine passes through a chain of states in which the end of one starts the next: it falls,
 * splashes, then idles with a range trigger until something sets it off. The weapon supplies the
 * radii and the damage, and is told when the explosion has played out so that the mine stops
 * counting. initWithDelegate() has to succeed before dropMine(), because it sets the weapon and
 * the animations that the later steps use.
 */
#include "Classes/Model/HeroPlane/Weapons/BambooMine.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {

namespace {

constexpr Point kHatch{0.5f, 0.76f};
constexpr float kFallSeconds = 0.3f;
constexpr float kSoundDelay = 0.4f;
/// How far into the explosion the damage comes.
constexpr float kDamageMoment = 0.6f;

}  // namespace

bool BambooMine::initWithDelegate(BambooMineWeapon& weapon) {
    if (!initWithPlist(projectileFile("plane_type01_mine.plist"))) return false;
    weapon_ = &weapon;
    addAnimationWithName("falling", "1-1");
    addAnimationWithName("splash", "2-6");
    addAnimationWithName("idle", "7-9");
    addAnimationWithName("explode", "10-15");
    animateByName("falling");
    return true;
}

void BambooMine::dropMine(HeroPlane& plane) {
    // The mine starts at the plane's position plus this offset and falls by its y, so it lands
    // level with the plane's own position. With a plane at y 200 and an offset of 40, it falls
    // from 240 to 200.
    const Point height = plane.shadowOffsetFromAnchorPoint(kHatch);
    setPosition(plane.getPosition() + height);
    addToBattleAtZOrder(*this, MapShared::calculateZOrderWithLayer(BattleLayer::kUnits, getPositionY()));
    plane.addOrdnance(*this);
    runAction(sequence(spawn(rotateBy(kFallSeconds, 360), moveBy(kFallSeconds, {0, -height.y})),
                       call([this] { animateBySplash(); })));
}

void BambooMine::animateBySplash() {
    animateByName("splash", 1, [this] { animateByIdle(); });
}

void BambooMine::animateByIdle() {
    animateByName("idle");
    trigger_ = EnemyInRangeTrigger::create(*this);
}

void BambooMine::enemyInRange(Enemy& enemy) {
    if (!enemy.isFlying()) explode();
}

void BambooMine::explode() {
    // Tests and sets the flag in one step, so a second ship in range cannot start the damage
    // again.
    if (std::exchange(exploding_, true)) return;
    runAction(sequence(delay(kSoundDelay), call([this] { playMineExplodedSound(); })));
    animateByName("explode", 1, [this] { mineExploded(); });
    // For an animation of 1 second the damage comes at 0.6, while the mine is still there;
    // mineExploded() removes it at the end.
    scheduleOnce(&BambooMine::damageEnemies, kDamageMoment * animationDurationForName("explode"));
}

void BambooMine::damageEnemies() {
    const auto damage = [this] { return static_cast<float>(Shared::intInRangeFromString(weapon_->damageRange())); };
    blastEnemies(getPosition(), weapon_->mineDamageRadius(), EnemyTypeMask::all(), damage, weapon_->getParentPlane());
}

void BambooMine::playMineExplodedSound() {
    SoundManager::playEffect("hero_wooden_mine_detonation.mp3", SOUND_FX_GROUP::Weapons);
}

void BambooMine::mineExploded() {
    // The weapon is told first, while the mine surely exists, as leaving the parent may drop its
    // last reference.
    weapon_->bambooMineExploded(*this);
    removeFromParent();
}

void BambooMine::cleanup() {
    // Null if the mine is removed before it idles, as when didRevive() clears it in mid-fall.
    if (trigger_) trigger_->destroyTrigger();
    RSAnimatedSprite::cleanup();
}

}  // namespace ombrelast

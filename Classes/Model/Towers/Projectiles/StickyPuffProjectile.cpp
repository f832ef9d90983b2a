/*
 * Flies a barrel to a point above its target, bursts it there and sends fish down from the burst
 * to scattered landing points. Both classes fly by an action sequence whose last step is
 * projectileExplode(). The barrel's explosion only shows, sounds and releases the fish, while each
 * fish deals damage where it lands. The barrel hands its own attributes, damager and tower name on
 * to the fish, so one dictionary configures both.
 */
#include "Classes/Model/Towers/Projectiles/StickyPuffProjectile.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/ZOrderManager.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Projectiles/Detonations.h"

namespace ombrelast {

namespace {

// Lengths are for a device scale of 1. A nominal distance over the velocity gives the seconds of every flight.
constexpr float kFishNominalDistance = 40;
constexpr float kFishArcHeight = 60;
constexpr float kBarrelNominalDistance = 50;
constexpr float kBarrelArcHeight = 80;
constexpr float kBurstHeight = 70;
constexpr float kTightDispersion = 10;
constexpr double kTightShare = 0.4;

// The fraction is dropped after scaling, not before: 5 at a device scale of 1.5 is 7.5 and gives
// 7.
int scaledWhole(const Value& number) {
    return static_cast<int>(static_cast<float>(number.asInt()) * typeDevice());
}

}  // namespace

bool StickyPuffProjectile::initWithTargetPosition(Point target, Point launchPoint, float delay, const Value& attributes,
                                                  const ProjectileKey& /*key*/, EnemyDamagerProtocol* damager) {
    const std::string& picture = attributes["ProjectileBasenameFish"].asString();
    if (!initWithBasename(picture, target, launchPoint, delay, attributes, damager)) return false;
    // Comes after the init check, so a fish that failed to set up is not registered for depth
    // ordering.
    ZOrderManager::sharedManager().addFlaggedObject(this);
    return true;
}

float StickyPuffProjectile::animationDuration() const {
    // Near and far shots take equally long: a velocity of 80 gives half a second for either.
    return kFishNominalDistance / velocity();
}

void StickyPuffProjectile::performShoot() {
    scatterIfMissing();
    Projectile::performShoot();
}

Ref<Action> StickyPuffProjectile::hitAction() {
    // The landing point is read when the sequence is built, so it must be final by then. The
    // explosion waits until the flight has ended.
    return sequence(spawn(spin(), arcTo(animationDuration(), getTargetPosition(), kFishArcHeight)),
                    call([this] { projectileExplode(); }));
}

void StickyPuffProjectile::projectileExplode() {
    const Ref<StickyPuffDetonation> detonation = make<StickyPuffDetonation>();
    // A detonation that cannot be set up costs only the picture; the damage below is still dealt.
    if (detonation->initWithHitEnemy(touchesEnemy())) leaveBlast(*detonation, getTargetPosition());
    damageEnemiesByDistance();
    removeFromParent();
}

float StickyPuffBarrelProjectile::animationDuration() const {
    return kBarrelNominalDistance / velocity();
}

int StickyPuffBarrelProjectile::fishAmount() const {
    return scaledWhole(getAttributesDictionary()["FishAmount"]);
}

int StickyPuffBarrelProjectile::fishDispersion() const {
    return scaledWhole(getAttributesDictionary()["FishDispersion"]);
}

int StickyPuffBarrelProjectile::fishDispersionLimited() {
    return static_cast<int>(kTightDispersion * typeDevice());
}

void StickyPuffBarrelProjectile::performShoot() {
    scatterIfMissing();
    Projectile::performShoot();
}

Ref<Action> StickyPuffBarrelProjectile::hitAction() {
    // Only the burst point is raised. The target position stays where it was, and releaseFish()
    // falls back on it.
    const Point burst = getTargetPosition() + Point(0, kBurstHeight * typeDevice());
    return sequence(spawn(spin(), arcTo(animationDuration(), burst, kBarrelArcHeight)),
                    call([this] { projectileExplode(); }));
}

void StickyPuffBarrelProjectile::projectileExplode() {
    if (const Ref<StickyPuffBarrelDetonation> detonation = makeWithInit<StickyPuffBarrelDetonation>()) {
        // Uses the barrel's own position and depth, because it bursts in the air and not at the
        // target position.
        detonation->setPosition(getPosition());
        addToBattleAtZOrder(*detonation, getZOrder());
    }
    SoundManager::playEffect("sticky_puff_mini_explode.mp3", SOUND_FX_GROUP::Weapons);
    removeFromParent();
    releaseFish();
}

void StickyPuffBarrelProjectile::releaseFish() {
    // A live enemy is led along its path by the barrel's flight time. Without one, the fish fall
    // about the barrel's own target position.
    const Point target = hasValidTarget() ? getTargetEnemy()->futurePathTargetPositionWithTime(animationDuration())
                                          : getTargetPosition();
    const int amount = fishAmount();
    // The bound is inclusive, so an amount of 10 releases 11 fish and an amount of 0 still
    // releases one.
    for (int index = 0; index <= amount; ++index) {
        const Ref<StickyPuffProjectile> fish = make<StickyPuffProjectile>();
        if (!fish->initWithTargetPosition(target, getPosition(), 0, getAttributesDictionary(), {}, getDamager()))
            return;
        fish->setTowerName(getTowerName());
        // With an amount of 10 the limit is 4, so fish 0 to 4 land close together and fish 5 to 10
        // use the wide dispersion.
        const int dispersion = index <= amount * kTightShare ? fishDispersionLimited() : fishDispersion();
        fish->randomizeTargetPositionInRange(static_cast<float>(dispersion));
        // Only the first fish carries the landing sound, timed to its own flight, so the whole
        // rain makes one splash and not one for each fish. The lambda captures nothing and so does
        // not depend on the barrel, which has already been removed.
        if (index > 0) continue;
        const auto splat = [] { SoundManager::playEffect("sticky_puff_mini_fire.mp3", SOUND_FX_GROUP::Weapons); };
        fish->runAction(sequence(delay(fish->animationDuration()), call(splat)));
    }
}

}  // namespace ombrelast

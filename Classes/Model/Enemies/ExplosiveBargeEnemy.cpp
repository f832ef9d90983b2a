/*
 * Blows the barge up and shows it. Sinking and arriving both lead to explodeAndDamageEnemies,
 * whose flag lets a single blast through. The sinking is played by pictures that are put into the
 * battle beside the barge, so they can outlast its time on the map. The blast runs in two halves
 * chained by animation callbacks, with the crewman thrown out between them, while water and wreck
 * are pictures of their own.
 */
#include "Classes/Model/Enemies/ExplosiveBargeEnemy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Effects/DeathAnimation.h"
#include "Classes/Model/Enemies/Effects/EnemySprites.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Effects/ParticleEffects.h"

namespace ombrelast {
namespace {

// How far each picture lies behind the barge in the drawing order.
constexpr int kBlastDepth = 1;
constexpr int kWaterDepth = 2;
constexpr int kWreckDepth = 3;
constexpr int kGuyDepth = 4;

constexpr int kGuyTag = 52;

}  // namespace

bool ExplosiveBargeEnemy::initEnemy() {
    if (Enemy::initEnemy()) return true;
    logWarning("init failed");
    return false;
}

void ExplosiveBargeEnemy::innerDie() {
    // Dead before the blast, so that the barges that it sets off cannot sink it again.
    markDead();
    explodeAndDamageEnemies();
    Enemy::innerDie();
}

void ExplosiveBargeEnemy::pathEndedAtEndingPoint() {
    // The mouth of a tunnel is not the end of the voyage.
    if (!getPath() || !getPath()->isTeleport) explodeAndDamageEnemies();
    // If the blast has left the barge dead, its arrival must not be handled on top of its death.
    if (!isDead()) Enemy::pathEndedAtEndingPoint();
}

// The flag is set before the damage is done. If this blast sets off a second barge and that one's
// blast reaches back here, the call returns instead of going round again.
void ExplosiveBargeEnemy::explodeAndDamageEnemies() {
    if (!std::exchange(exploded_, true)) damageEnemies();
}

void ExplosiveBargeEnemy::damageEnemies() {
    const float radius = scaledProperty("FriendlyDamageRadius");
    const auto damage = static_cast<float>(getPropertyDictionary()["FriendlyDamage"].asInt());
    blastEnemiesByDistance(
        targetPosition(), radius, [damage] { return damage; }, this, this);
}

bool ExplosiveBargeEnemy::playDeathAnimation() {
    // Kept as a number because the crewman is added when the barge is gone from the map. For a
    // barge at 100 the blast is at 99, the water at 98, the wreck at 97 and the crewman at 96.
    const int z = getZOrder();
    const auto addPicture = [&](int depth) {
        Ref<DeathAnimation> picture = DeathAnimation::create(*this);
        if (picture) addToBattleAtZOrder(*picture, z - depth);
        return picture.get();
    };
    if (!GameLogic::sharedLogic().getSpriteBatchNode() || !addPicture(kWreckDepth)) return true;

    DeathAnimation* blast = addPicture(kBlastDepth);
    // The callback's own reference keeps the barge alive until the second half needs its position
    // and properties.
    blast->animateByName("die_explosion_before", 1,
                         [barge = Ref<ExplosiveBargeEnemy>(this), blast, z] { barge->playDeathAnimation1(*blast, z); });
    DeathAnimation* water = addPicture(kWaterDepth);
    water->animateByName("die_water", 1, [water] { playDeathAnimation3(*water); });
    return true;
}

void ExplosiveBargeEnemy::playDeathAnimation1(DeathAnimation& blast, int z) {
    // The crewman removes himself when his flight ends, which may be before the blast is over; the
    // weak reference then gives null.
    blast.animateByName("die_explosion_after", 1, [&blast, guy = Weak<ExplosiveBargeGuy>(addExplodingGuy(z))] {
        playDeathAnimation2(blast, guy.get());
    });
}

void ExplosiveBargeEnemy::playDeathAnimation2(DeathAnimation& blast, ExplosiveBargeGuy* guy) {
    if (guy) guy->setZOrder(std::numeric_limits<int>::max());
    blast.removeFromParent();
}

void ExplosiveBargeEnemy::playDeathAnimation3(DeathAnimation& water) {
    water.removeFromParent();
}

ExplosiveBargeGuy* ExplosiveBargeEnemy::addExplodingGuy(int z) {
    const auto guy = make<ExplosiveBargeGuy>();
    if (!guy->initWith(getPosition(), orientation_, getPropertyDictionary())) return nullptr;
    guy->setTag(kGuyTag);
    addToBattleAtZOrder(*guy, z - kGuyDepth);
    return guy;
}

bool ExplosiveBargeGuy::initWith(Point position, SpriteOrientation facing, const Value& properties) {
    if (!initWithPlist(enemySheet("enemy_type10_char"))) return false;
    addAnimationWithName("idle", "1-4");
    animateByName("idle");
    addEmitter(CannonTowerSmoke::createCannonTowerSmoke(), 1, BattleLayer::kBlasts);
    setPosition(position);
    addEmittersToBatchNode();
    // Needs the position set above, from which the flight is reckoned.
    const Bezier flight = calculateBezier(facing, properties);
    runAction(
        sequence(easeExponentialOut(bezierTo(properties["FlyingAnimationDuration"].asFloat(), flight)), removeSelf()));
    return true;
}

Bezier ExplosiveBargeGuy::calculateBezier(SpriteOrientation facing, const Value& properties) {
    // The two limits may come in either order. With limits of 30 and 50, an offset of 40 carries
    // him to the right of a barge facing right and becomes -40 for one facing left; for other
    // facings a coin toss decides.
    const auto [nearest, farthest] =
        std::minmax({properties["FlyingMinOffset"].asInt(), properties["FlyingMaxOffset"].asInt()});
    int offset = nearest + randomBelow(farthest - nearest);
    if (facing == SpriteOrientation::Left || (facing != SpriteOrientation::Right && randomBelow(2) == 0))
        offset = -offset;
    if (offset < 0) setScaleX(-getScaleX());

    const Point start = getPosition();
    const Point peak(0, properties["FlyingMidPoint"].asFloat());
    const Point end(offset, properties["EndYFlyingPosition"].asFloat());
    return {start, start + peak * typeDevice(), start + end * typeDevice()};
}

}  // namespace ombrelast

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

void ExplosiveBargeEnemy::innerDie() {
    // Dead before the blast, so that the barges that it sets off cannot sink it again.
    markDead();
    explodeAndDamageEnemies();
    Enemy::innerDie();
}

void ExplosiveBargeEnemy::pathEndedAtEndingPoint() {
    // The mouth of a tunnel is not the end of the voyage.
    if (!getPath() || !getPath()->isTeleport) explodeAndDamageEnemies();
    if (!isDead()) Enemy::pathEndedAtEndingPoint();
}

void ExplosiveBargeEnemy::explodeAndDamageEnemies() {
    if (!std::exchange(exploded_, true)) damageEnemies();
}

void ExplosiveBargeEnemy::damageEnemies() {
    const float radius = scaledProperty("FriendlyDamageRadius");
    const auto damage = static_cast<float>(getPropertyDictionary()["FriendlyDamage"].asInt());
    const Point centre = targetPosition();
    for (Enemy* unit : GameLogic::sharedLogic().enemiesInRangeOf(centre, radius)) {
        if (unit == this) continue;
        const float share = 1 - centre.distance(unit->getPosition()) / radius;
        unit->modifyHPModifiedBy(-std::floor(afterArmour(damage * share, unit->getArmour())), this);
    }
}

bool ExplosiveBargeEnemy::playDeathAnimation() {
    const int z = getZOrder();
    const auto addPicture = [&](int depth) {
        Ref<DeathAnimation> picture = DeathAnimation::create(*this);
        if (picture) addToBattleAtZOrder(*picture, z - depth);
        return picture.get();
    };
    if (!GameLogic::sharedLogic().getSpriteBatchNode() || !addPicture(kWreckDepth)) return true;

    DeathAnimation* blast = addPicture(kBlastDepth);
    blast->animateByName("die_explosion_before", 1,
                         [barge = Ref<ExplosiveBargeEnemy>(this), blast, z] { barge->finishBlast(*blast, z); });
    DeathAnimation* water = addPicture(kWaterDepth);
    water->animateByName("die_water", 1, [water] { water->removeFromParent(); });
    return true;
}

void ExplosiveBargeEnemy::finishBlast(DeathAnimation& blast, int z) {
    const auto guy = make<ExplosiveBargeGuy>();
    if (guy->initWith(getPosition(), orientation_, getPropertyDictionary())) {
        guy->setTag(kGuyTag);
        addToBattleAtZOrder(*guy, z - kGuyDepth);
    }
    blast.animateByName("die_explosion_after", 1, [&blast, flying = Weak<ExplosiveBargeGuy>(guy)] {
        if (flying) flying->setZOrder(std::numeric_limits<int>::max());
        blast.removeFromParent();
    });
}

bool ExplosiveBargeGuy::initWith(Point position, SpriteOrientation facing, const Value& properties) {
    if (!initWithPlist(enemySheet("enemy_type10_char"))) return false;
    addAnimationWithName("idle", "1-4");
    animateByName("idle");
    addEmitter(CannonTowerSmoke::createCannonTowerSmoke(), 1, BattleLayer::kBlasts);
    setPosition(position);
    addEmittersToBatchNode();
    const Bezier flight = calculateBezier(facing, properties);
    runAction(
        sequence(easeExponentialOut(bezierTo(properties["FlyingAnimationDuration"].asFloat(), flight)), removeSelf()));
    return true;
}

Bezier ExplosiveBargeGuy::calculateBezier(SpriteOrientation facing, const Value& properties) {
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

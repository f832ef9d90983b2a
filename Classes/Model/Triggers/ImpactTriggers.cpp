#include "Classes/Model/Triggers/ImpactTriggers.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include "Classes/Application/Shared.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Triggers/TriggerManager.h"

namespace ombrelast {
namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kEaseRate = 3;
/// Added to a unit's speed factor while a shock wave carries it.
constexpr float kPushSlowdown = -0.5f;
/// For a unit at the very centre, where no direction is outwards.
constexpr Point kFallbackPushDirection{1, 0};

constexpr float kDazedSeconds = 0.5f;
constexpr float kLandingScatter = 30;
constexpr int kLandingTries = 100;

/// The deep-water areas that hold `point`: the water that a unit there is in. Every area when none holds it.
Paths deepWaterHolding(Point point) {
    const Paths& areas = GameLogic::sharedLogic().getDeepWaterAreas();
    Paths holding;
    std::ranges::copy_if(areas, std::back_inserter(holding),
                         [&](const Ref<PathFinder>& area) { return area->pointIsInsidePath(point); });
    return holding.empty() ? areas : holding;
}

/// The point nearest to `point` on the shore of the water that it is in. A reach's shore can pass near another reach
/// whose edge begins nearer, and a unit put there would be cut off from its lane for good.
std::optional<Point> nearestShoreOfOwnWater(Point point) {
    std::optional<Point> best;
    for (const Ref<PathFinder>& area : deepWaterHolding(point)) {
        Point projected;
        if (area->nearestSegmentIndexToPoint(point, &projected, false) < 0) continue;
        if (!best || point.distanceSquared(projected) < point.distanceSquared(*best)) best = projected;
    }
    return best;
}

/// `target`, or the nearest shore when the way there would leave the deep water.
Point keptInDeepWater(Point position, Point target) {
    if (MapShared::pointIsInsideDeepWaterAreas(target) &&
        !MapShared::segmentIntersectsDeepWaterAreasWithSegmentOrigin(position, target))
        return target;
    return nearestShoreOfOwnWater(position).value_or(target);
}

/// Whether `spot` lies in the same deep water as `base`, or anywhere in deep water when `base` is in none. A level
/// without deep-water areas is all one water.
bool inWaterOf(Point base, Point spot) {
    return GameLogic::sharedLogic().getDeepWaterAreas().empty() ||
           std::ranges::any_of(deepWaterHolding(base),
                               [&](const Ref<PathFinder>& area) { return area->pointIsInsidePath(spot); });
}

Point lanePointBehind(const Enemy& enemy, float distance) {
    const PathFinder* path = enemy.getPath();
    if (!path || enemy.getPathIndex() < 0 || enemy.getPathIndex() >= path->getSmoothPointCount())
        return enemy.getPosition();
    int index = enemy.getPathIndex();
    const float start = path->distanceToMothershipAtIndex(index);
    while (index > 1 && path->distanceToMothershipAtIndex(index - 1) - start < distance) --index;
    return path->getSmoothPathPointAtIndex(index);
}

}  // namespace

Ref<ShockwaveTrigger> ShockwaveTrigger::createWithDelegate(RangedTriggerDelegateProtocol& delegate,
                                                           EnemyDamagerProtocol* damager, float damage, float force) {
    auto trigger = make<ShockwaveTrigger>();
    trigger->initWithDelegate(delegate, damager, damage, force);
    return trigger;
}

void ShockwaveTrigger::initWithDelegate(RangedTriggerDelegateProtocol& delegate, EnemyDamagerProtocol* damager,
                                        float damage, float force) {
    damager_ = damager;
    damage_ = damage;
    force_ = force;
    initKind("ShockwaveTrigger", delegate);
}

float ShockwaveTrigger::strengthAt(Point position) {
    return std::max(0.0f, 1 - position.distance(delegatePosition()) / delegateRange());
}

Point ShockwaveTrigger::pushDirection(Enemy& enemy, float) {
    const Point outwards = enemy.getPosition() - delegatePosition();
    return outwards == Point() ? kFallbackPushDirection : outwards.normalized();
}

void ShockwaveTrigger::enemyEnter(Enemy& enemy) {
    const Point position = enemy.getPosition();
    const float strength = strengthAt(position);
    enemy.modifyHPModifiedBy(-strength * damage_, damager_);
    if (enemy.HP() <= 0 || enemy.getTentacleAmount() != 0) return;

    const float distance = typeDevice() * force_ * strength;
    Point target = position + pushDirection(enemy, distance) * distance;
    if (!enemy.isFlying()) target = keptInDeepWater(position, target);
    enemy.runAction(sequence(call([&enemy] { enemy.setSpeedModifier(kPushSlowdown); }),
                             easeOut(moveTo(kMoveSeconds, target), kEaseRate),
                             call([&enemy] { enemy.setSpeedModifier(-kPushSlowdown); })));
}

Ref<ThrowBackTrigger> ThrowBackTrigger::create(RangedTriggerDelegateProtocol& delegate, EnemyDamagerProtocol* damager,
                                               float damage, std::string forceRange, float forceOffset,
                                               float jumpHeight) {
    auto trigger = make<ThrowBackTrigger>();
    trigger->damager_ = damager;
    trigger->damage_ = damage;
    trigger->forceRange_ = std::move(forceRange);
    trigger->forceOffset_ = forceOffset;
    trigger->jumpHeight_ = jumpHeight;
    trigger->initKind("ThrowBackTrigger", delegate);
    return trigger;
}

Point ThrowBackTrigger::landingPoint(Enemy& enemy, float distance, float scatter) {
    const Point base = lanePointBehind(enemy, distance);
    for (int attempt = 0; attempt < kLandingTries; ++attempt) {
        const Point spot = base + Point{randomSigned(), randomSigned()} * (scatter * typeDevice());
        if (MapShared::pointIsInsideDeepWaterAreas(spot) && inWaterOf(base, spot)) return spot;
    }
    return base;
}

void ThrowBackTrigger::enemyEnter(Enemy& enemy) {
    if (enemy.getActionByTag(kThrowTag) || enemy.isFlying()) return;
    const auto force = static_cast<float>(Shared::intInRangeFromString(forceRange_));
    enemy.removeCollisionTriggers();
    enemy.modifyHPModifiedBy(-damage_, damager_);
    if (enemy.HP() <= 0) return;

    const Point landing = landingPoint(enemy, force * typeDevice() + forceOffset_, kLandingScatter);
    enemy.runAction(sequence(delay(kMoveSeconds), call([&enemy, landing] { enemy.createSplashAtPosition(landing); })));
    enemy.runAction(tagged(kThrowTag, sequence(call([&enemy] { enemy.stopFollowingPath(); }),
                                               jumpTo(kMoveSeconds, landing, jumpHeight_ * typeDevice(), 1),
                                               delay(kDazedSeconds), call([&enemy] { enemy.resumeFollowingPath(); }))));
}

Ref<AbsorbTrigger> AbsorbTrigger::create(RangedTriggerDelegateProtocol& delegate, float damage, float speedFactor) {
    auto trigger = make<AbsorbTrigger>();
    trigger->damage_ = damage;
    trigger->speedFactor_ = speedFactor;
    trigger->initKind("AbsorbTrigger", delegate);
    return trigger;
}

void AbsorbTrigger::enemyEnter(Enemy& enemy) {
    if (!enemy.isValid()) return;
    const float damage = enemy.isBoss() ? bossDamagePercent_ / 100 * enemy.getMaxHP() : damage_;
    const float seconds = speedFactor_ * kMoveSeconds;
    // The blow lands after the trigger has ended, so it keeps the trigger alive.
    const auto blow =
        call([&enemy, damage, self = Ref<AbsorbTrigger>(this)] { enemy.modifyHPModifiedBy(-damage, self); });
    if (enemy.getTentacleAmount() != 0) {
        enemy.runAction(sequence(delay(seconds), blow));
        return;
    }
    const auto letGo = call([&enemy] {
        if (!TriggerManager::sharedTriggerManager().isEnemy(enemy, "AbsorbTrigger")) enemy.resumeFollowingPath();
        enemy.setHitByKraken(true);
    });
    enemy.runAction(sequence(call([&enemy] { enemy.stopFollowingPath(); }),
                             easeOut(moveTo(seconds, delegatePosition()), kEaseRate), letGo, blow));
}

}  // namespace ombrelast

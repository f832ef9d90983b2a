/*
 * Passes on to a delegate which units are near, and picks a target for a cannon that fires within
 * an arc. The reporting triggers hand the base class's enter, leave and tick calls to the
 * delegate; the cannon's trigger does nothing by itself and searches only when getTargetEnemy is
 * called.
 */
#include "Classes/Model/Triggers/SensingTriggers.h"

#include <limits>

#include "Classes/Application/Utils.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {
namespace {

constexpr float kRotaCannonMinimumDistance = 130;

/// Degrees clockwise from up, in -180..180.
float bearingOf(Point offset) {
    // Measured from the offset to straight up: a unit to the right, at (10, 0), gets 90, and one
    // to the left gets -90.
    return toDegrees(offset.angleTo({0, 1}));
}

}  // namespace

Ref<EnemyInRangeTrigger> EnemyInRangeTrigger::create(EnemyInRangeTriggerDelegateProtocol& delegate) {
    auto trigger = make<EnemyInRangeTrigger>();
    trigger->initKind("EnemyInRangeTrigger", delegate);
    return trigger;
}

void EnemyInRangeTrigger::enemyEnter(Enemy& enemy) {
    if (auto* delegate = getDelegate<EnemyInRangeTriggerDelegateProtocol>()) delegate->enemyInRange(enemy);
}

void EnemyInRangeTrigger::enemyLeave(Enemy& enemy) {
    if (auto* delegate = getDelegate<EnemyInRangeTriggerDelegateProtocol>()) delegate->enemyLeave(enemy);
}

Ref<TwisterTrigger> TwisterTrigger::create(EnemyInRangeTriggerDelegateProtocol& delegate) {
    auto trigger = make<TwisterTrigger>();
    trigger->initKind("TwisterTrigger", delegate);
    return trigger;
}

void TwisterTrigger::tick(float /*dt*/, Enemy& enemy) {
    // Names the base class because this class's own enemyEnter is empty. A unit is first ticked in
    // the update after the one in which it enters.
    EnemyInRangeTrigger::enemyEnter(enemy);
}

Ref<RotaCannonTrigger> RotaCannonTrigger::createWithDelegate(RotaCannonTriggerProtocol& delegate) {
    auto trigger = make<RotaCannonTrigger>();
    trigger->initKind("RotaCannonTrigger", delegate);
    return trigger;
}

Point RotaCannonTrigger::rangeCentre() {
    const Node* ship = getDelegate() ? getDelegate()->getChildsProtocol() : nullptr;
    return ship ? ship->getPosition() : delegatePosition();
}

Enemy* RotaCannonTrigger::getTargetEnemy() {
    auto* cannon = getDelegate<RotaCannonTriggerProtocol>();
    if (!cannon) return nullptr;
    const float heading = cannon->currentAngle(*this);
    const float halfArc = cannon->triggerAngle(*this) / 2;
    const Point mount = delegatePosition();
    // The arc opens from a point set off against the heading: at heading 0 and an offset of 20 it
    // lies 20 below the mount.
    const Point apex = mount + Point(0, cannon->rotaCannonPositionOffset()).rotated(toRadians(180 - heading));

    Enemy* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Enemy>& enemy : getUnitsInTrigger()) {
        const Point offset = enemy->getPosition() - apex;
        const float distance = offset.length();
        if (enemy->isFlying() || distance <= kRotaCannonMinimumDistance * typeDevice() || distance >= best) continue;
        const float bearing = bearingOf(offset);
        // Skips a unit that is on different sides of the two points. With the apex at x 80 and the
        // mount at x 100, a unit above them at x 90 is right of one and left of the other.
        if ((bearing < 0) != (bearingOf(enemy->getPosition() - mount) < 0)) continue;
        // The arc does not reach across straight up.
        if (std::abs((bearing < 0 ? bearing + 360 : bearing) - heading) >= halfArc) continue;
        target = enemy;
        best = distance;
    }
    return target;
}

}  // namespace ombrelast

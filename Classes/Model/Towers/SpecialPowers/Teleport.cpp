/*
 * Fades an enemy out inside a swirl, sets it back along its lane and fades it in again. A timer
 * starts the fade halfway through the first animation, and one action sequence on the swirl then
 * does the rest. The enemy's teleport state, begun in `initWithEnemy`, ends in the last steps of
 * that sequence.
 */
#include "Classes/Model/Towers/SpecialPowers/Teleport.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/PathFinder.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/SpecialPowers/PowerEffects.h"

namespace ombrelast {
namespace {

constexpr float kDesignWidth = 60;
constexpr float kAbsentSeconds = 0.5f;

}  // namespace

// The checks come before `beginTeleport`, so a failure leaves the enemy as it was.
bool Teleport::initWithEnemy(Enemy& enemy, int distance) {
    area_ = RSAnimatedSprite::createWithPlist("tower_type03_lv04_teleport_area.plist");
    if (!area_ || !enemy.getParent() || !initWithPlist("tower_type03_lv04_teleport_fx.plist")) return false;
    enemy_ = &enemy;
    distance_ = std::trunc(static_cast<float>(distance) * typeDevice());
    enemy.beginTeleport();

    setScale(scaleToFit(enemy, kDesignWidth));
    addAnimationWithName("disappear", "1-12");
    addAnimationWithName("appear", "12-1");
    area_->setScale(getScale());
    area_->addAnimationWithName("disappear", "1-9");
    area_->addAnimationWithName("appear", "9-1");
    enemy.getParent()->addChild(area_);
    duration_ = std::max(animationDurationForName("appear"), area_->animationDurationForName("appear"));

    showOnEnemy("disappear");
    scheduleOnce(&Teleport::teleportEnemy, duration_ / 2);
    return true;
}

void Teleport::showOnEnemy(const std::string& animation) {
    setPosition(enemy_->targetPosition());
    setZOrder(enemy_->getZOrder() + 2);
    area_->setPosition(enemy_->anchoredPosition(enemy_->getAnchorPoint()));
    area_->setZOrder(enemy_->getZOrder() - 1);
    animateByName(animation, 1, 0, true);
    area_->animateByName(animation, 1, 0, true);
}

// With a `duration_` of 1 second, the fade starts at 0.5 and ends at 1, the move comes at 1.5, and
// the enemy fades in from 2 to 2.5.
void Teleport::teleportEnemy() {
    const float half = duration_ / 2;
    const auto finish = call([this] {
        enemy_->endTeleport();
        area_->removeFromParent();
    });
    // Run here and not on the enemy, so that the effects also end when a shot already in the air sinks it.
    runAction(sequence(targeted(enemy_, fadeTo(half, 0)), delay(kAbsentSeconds), call([this] { moveEnemyBack(); }),
                       delay(half), targeted(enemy_, fadeTo(half, 255)), finish, removeSelf()));
}

// An enemy that has died or left the stage is not moved, but the sequence goes on to its end.
// Without a lane the enemy reappears where it was.
void Teleport::moveEnemyBack() {
    if (enemy_->isDead() || !enemy_->getParent()) return;
    if (const PathFinder* lane = enemy_->getPath()) {
        enemy_->ensurePathIndexIsSet();
        const int from = enemy_->getPathIndex();
        const int to = pathIndexBehind(*lane, from, distance_);
        const Point destination = lane->getSmoothPathPointAtIndex(to);
        enemy_->setPosition(destination);
        enemy_->setPathIndex(to);
        // An enemy that stays at its index keeps its heading, and no point past that index is
        // read.
        if (to != from) enemy_->updateOrientationWithMoveOffset(lane->getSmoothPathPointAtIndex(to + 1) - destination);
    }
    showOnEnemy("appear");
}

}  // namespace ombrelast

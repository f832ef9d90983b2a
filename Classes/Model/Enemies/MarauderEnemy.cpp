/*
 * Checks health after each change and switches once to the angry animations and speed.
 */
#include "Classes/Model/Enemies/MarauderEnemy.h"

namespace ombrelast {

void MarauderEnemy::modifyHPModifiedBy(float delta, EnemyDamagerProtocol* damager) {
    // Runs first so that the new health is tested: with 200 at most and a threshold of 30, rage
    // starts below 60.
    Enemy::modifyHPModifiedBy(delta, damager);
    if (!angry_ && HP() < getMaxHP() * angryHPThreshold() / 100) getAngry();
}

void MarauderEnemy::getAngry() {
    if (std::exchange(angry_, true)) return;
    replaceAnimationWithName(animationNameForFacing("idle_%s"));
    setSpeedModifier(angrySpeedModification());
}

std::string MarauderEnemy::orientationAnimationSubstring() const {
    return Enemy::orientationAnimationSubstring() + (angry_ ? "_angry" : "");
}

}  // namespace ombrelast

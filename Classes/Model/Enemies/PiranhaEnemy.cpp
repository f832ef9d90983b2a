/*
 * Adds a death animation, holds the facing during a jump, and removes the piranha once that
 * animation has played.
 */
#include "Classes/Model/Enemies/PiranhaEnemy.h"

namespace ombrelast {

void PiranhaEnemy::setupEnemyWithDictionary(const Value& properties) {
    Enemy::setupEnemyWithDictionary(properties);
    addAnimationWithName("die", 0.12f, "16-18");
}

void PiranhaEnemy::updateOrientation(SpriteOrientation facing) {
    if (!isJumping_) Enemy::updateOrientation(facing);
}

bool PiranhaEnemy::playDeathAnimation() {
    // Changes may be switched off already, and the death animation has to get through.
    setAllowAnimationChange(true);
    animateByName("die", 1, [this] { removeFromParent(); });
    // A turn on landing would cancel the removal.
    setAllowAnimationChange(false);
    return false;
}

}  // namespace ombrelast

/*
 * Keeps a raised creature in its spawn state for as long as the spawn animation lasts, and then
 * moves it on to the idle loop.
 */
#include "Classes/Model/Enemies/UndeadEnemies.h"

namespace ombrelast {

bool UndeadEnemy::initEnemy() {
    if (!Enemy::initEnemy()) return false;
    spawning_ = true;
    const float seconds = animationDurationForName(animationNameForFacing(actionFormatString()));
    forceUpdateOrientationAnimation();
    runAction(sequence(delay(seconds), call([this] { finishedSpawnAnimation(); })));
    return true;
}

void UndeadEnemy::finishedSpawnAnimation() {
    // Cleared before the refresh, which would otherwise pick the spawn animation again through
    // actionFormatString().
    spawning_ = false;
    setAllowAnimationChange(true);
    forceUpdateOrientationAnimation();
}

}  // namespace ombrelast

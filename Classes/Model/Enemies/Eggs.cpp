/*
 * Sets the egg up as a fresh unit first, because that setup resets the path state, then copies
 * from the old unit and moves on.
 */
#include "Classes/Model/Enemies/Eggs.h"

namespace ombrelast {

bool WaterEgg::initEnemyWithPolymorphedEnemy(Enemy& enemy) {
    if (!Enemy::initEnemy()) return false;
    setPath(enemy.getPath());
    setPosition(enemy.getPosition());
    value_ = enemy.value();
    resumeFollowingPath();
    return true;
}

}  // namespace ombrelast

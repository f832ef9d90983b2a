/*
 * Drops every change of hit points from initEnemy() until a single timer of UnvulnerableTime
 * seconds has run out.
 */
#include "Classes/Model/Enemies/VespaEnemy.h"

#include "Classes/Application/Utils.h"

namespace ombrelast {

bool VespaEnemy::initEnemy() {
    if (!Enemy::initEnemy()) return false;
    resistantToDamage_ = true;
    scheduleOnce(&VespaEnemy::removeDamageResistance, getPropertyDictionary()["UnvulnerableTime"].asFloat());
    return true;
}

void VespaEnemy::modifyHPModifiedBy(float delta, EnemyDamagerProtocol* damager) {
    // The sign of `delta` is not looked at, so healing is dropped along with damage.
    if (!resistantToDamage_) Enemy::modifyHPModifiedBy(delta, damager);
}

Point VespaEnemy::tentaclePosOffset() const {
    return Point(orientation_ == SpriteOrientation::Left ? -5 : 5, 5) * typeDevice();
}

}  // namespace ombrelast

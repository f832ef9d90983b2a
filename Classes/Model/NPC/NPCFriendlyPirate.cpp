/*
 * Builds a gunner with one cannon that shares his facing. The unit turns first and then passes the
 * facing on, because the cannon takes its animation names from the unit. A shot launches one ball
 * for each entry in the property list.
 */
#include "Classes/Model/NPC/NPCFriendlyPirate.h"

#include "Classes/Model/Towers/Projectiles/Projectile.h"

namespace ombrelast {

void NPCFriendlyPirateCannon::setupAnimationsForCurrentLevel() {
    setupAnimations({{"idle_front", "7-12"},
                     {"idle_right", "23-28"},
                     {"idle_back", "39-44"},
                     {"shoot_front", "13-16"},
                     {"shoot_right", "29-32"},
                     {"shoot_back", "45-48"}});
}

std::string NPCFriendlyPirateCannon::orientationAnimationSubstring() const {
    return unit_ ? unit_->orientationAnimationSubstring() : "front";
}

void NPCFriendlyPirateCannon::updateOrientation(SpriteOrientation facing) {
    orientation_ = facing;
    // The shot counts as finished before animateIdle puts another animation in its place.
    if (getStatus() == TowerStatus::Busy) didFire();
    animateIdle();
}

Projectiles NPCFriendlyPirateCannon::buildProjectilesTargetingEnemy(Enemy* enemy) {
    const bool sideways = orientation_ == SpriteOrientation::Left || orientation_ == SpriteOrientation::Right;
    Projectiles volley;
    for (const auto& [key, entry] : attributes()["Projectiles"].entries()) {
        Point muzzle = entry[sideways ? "SpawnPoint_side" : "SpawnPoint"].asPoint();
        // Side muzzles are given for facing right and are reflected about the anchor for the left:
        // with an anchor x of 0.5, 0.8 becomes 0.2.
        if (orientation_ == SpriteOrientation::Left) muzzle.x = 2 * getAnchorPoint().x - muzzle.x;
        if (const auto ball = launchCannonBall(enemy, key, muzzle, entry["Delay"].asFloat())) volley.push_back(ball);
    }
    return volley;
}

bool NPCFriendlyPirate::initEnemy() {
    cannon_ = make<NPCFriendlyPirateCannon>();
    if (!NPCUnit::initEnemy() || !cannon_->initWithUnit(*this)) return false;
    setTower(*cannon_);
    return true;
}

void NPCFriendlyPirate::updateOrientation(SpriteOrientation facing) {
    // Without this check, a repeated call with the same facing would cut a shot short.
    if (facing == orientation_) return;
    NPCUnit::updateOrientation(facing);
    cannon_->updateOrientation(facing);
}

}  // namespace ombrelast

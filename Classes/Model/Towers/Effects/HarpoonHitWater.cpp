/*
 * Plays a short splash once at a given point, and stays registered with the z-order manager from a
 * successful init until `cleanup`, so the two calls must remain paired.
 */
#include "Classes/Model/Towers/Effects/HarpoonHitWater.h"

#include "Classes/Model/Battle/ZOrderManager.h"
#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {

bool HarpoonHitWater::initWithPosition(Point position) {
    if (!initWithPlist(towerFile("tower_type01_lv05_water_fx.plist"))) return false;
    setPosition(position);
    playOnceAndRemove(*this, "sink", "1-5");
    ZOrderManager::sharedManager().addFlaggedObject(this);
    return true;
}

void HarpoonHitWater::cleanup() {
    RSAnimatedSprite::cleanup();
    ZOrderManager::sharedManager().removeFlaggedObject(this);
}

}  // namespace ombrelast

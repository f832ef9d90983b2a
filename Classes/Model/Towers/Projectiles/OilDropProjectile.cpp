/*
 * Sends the drum in a straight line to its target point, and tells its delegate before the burst
 * sounds and the pool appears.
 */
#include "Classes/Model/Towers/Projectiles/OilDropProjectile.h"

#include "Classes/Application/Sound/SoundManager.h"

namespace ombrelast {

Ref<Action> OilDropProjectile::hitAction() {
    return flight(moveTo(animationDuration(), getTargetPosition()));
}

void OilDropProjectile::createGoo() {
    if (dropDelegate_) dropDelegate_->oilDrumDeployed(*this);
    SoundManager::playEffect("chemical_explode.mp3", SOUND_FX_GROUP::Events);
    addPool();
}

}  // namespace ombrelast

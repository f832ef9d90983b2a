#include "Classes/Model/Enemies/GhostShipEnemy.h"

namespace ombrelast {

bool GhostShipEnemy::initEnemy() {
    if (!Enemy::initEnemy()) return false;
    if (isPiratePediaActive()) {
        born();
    } else {
        runAction(sequence(hide(), delay(bornTime()), show(), call([this] { born(); })));
    }
    return true;
}

void GhostShipEnemy::born() {
    setScaleX(orientation_ == SpriteOrientation::Left ? -1 : 1);
    animateByName("born", 1, [this] { born1(); });
}

// It takes shape side on, but must not go on sideways along a lane that runs up or down.
void GhostShipEnemy::born1() {
    replaceAnimationWithName(orientation_ == SpriteOrientation::None ? "idle_right"
                                                                     : animationNameForFacing("idle_%s"));
}

}  // namespace ombrelast

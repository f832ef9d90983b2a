/*
 * Loops a spinning whirlpool until one of the two splash methods plays the other animation once
 * and removes the sprite when it finishes.
 */
#include "Classes/Model/Enemies/Effects/Vortex.h"

#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {
namespace {

constexpr float kFrameSeconds = 0.08f;
constexpr float kInFrontOfTower = 10;

}  // namespace

Ref<Vortex> Vortex::create() {
    Ref<Vortex> vortex = make<Vortex>();
    return vortex->initSprite() ? vortex : nullptr;
}

bool Vortex::initSprite() {
    if (!initWithBasename("strategic_point_vortex")) return false;
    setAnchorPoint({0.5f, 0.29f});
    addAnimationWithName("spin", kFrameSeconds, "1-8");
    addAnimationWithName("spawn", kFrameSeconds, "9-16");
    animateByName("spin");
    return true;
}

void Vortex::spawnAndRemove() {
    // The draw order is worked out as if the spot lay 10 units lower than it does.
    setZOrder(MapShared::calculateZOrderWithLayer(Enemy::kDefaultZOrderLayer, getPositionY() - kInFrontOfTower));
    splash();
}

void Vortex::splash() {
    animateByName("spawn", 1, [this] { removeFromParent(); });
}

}  // namespace ombrelast

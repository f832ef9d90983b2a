/*
 * Each update compares the guard's path index with the ship's and slows the ship while the guard
 * is on the map and either crowds it or has lost its first lead. heldShip_ records which ship
 * carries this guard's modifier, so escort applies it once and releaseShip takes it back once.
 */
#include "Classes/Model/Enemies/LootGuardEnemy.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/LootShip.h"

namespace ombrelast {
namespace {

constexpr float kClosestDistance = 80;
/// By how many path points the first lead may shrink.
constexpr int kLeadSlack = 5;
constexpr float kHoldingModifier = -1;

}  // namespace

bool LootGuardEnemy::initEnemy() {
    heldShip_ = nullptr;
    initialLead_ = 0;
    return Enemy::initEnemy();
}

void LootGuardEnemy::update(float dt) {
    if (LootShip* ship = GameLogic::sharedLogic().getLootShip()) escort(*ship);
    Enemy::update(dt);
}

void LootGuardEnemy::escort(LootShip& ship) {
    const int lead = getPathIndex() - ship.getPathIndex();
    // Zero also means not yet taken, so a guard level with the ship tries again on the next
    // update.
    if (initialLead_ == 0) initialLead_ = lead;

    const Point position = getPosition();
    const Size map = kMapSize * typeDevice();
    const bool onMap = position.x > 0 && position.x < map.width && position.y > 0 && position.y < map.height;
    const bool crowded = position.distance(ship.getPosition()) < kClosestDistance * typeDevice();
    // Off the map the ship is let go even when the two are close.
    if (!onMap || (!crowded && isInPosition(lead))) {
        releaseShip();
    } else if (heldShip_ != &ship) {
        releaseShip();
        ship.setSpeedModifier(kHoldingModifier);
        heldShip_ = &ship;
    }
}

bool LootGuardEnemy::isInPosition(int lead) const {
    // A first lead of 20 is kept down to 15; a guard that began at -20 is in position up to -15.
    if (initialLead_ > 0) return lead >= initialLead_ - kLeadSlack;
    return initialLead_ == 0 || lead <= initialLead_ + kLeadSlack;
}

void LootGuardEnemy::releaseShip() {
    if (heldShip_) heldShip_->setSpeedModifier(-kHoldingModifier);
    heldShip_ = nullptr;
}

void LootGuardEnemy::cleanup() {
    // Without this a removed guard would leave the ship held.
    releaseShip();
    Enemy::cleanup();
}

}  // namespace ombrelast

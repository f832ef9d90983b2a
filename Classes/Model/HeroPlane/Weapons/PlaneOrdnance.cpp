/*
 * Everything a plane drops or launches shares this course: launch() puts the sprite on the map and
 * registers it with the plane, setPosition() keeps its depth in step with its height, and
 * detonate() harms the ships in the blast and removes it. launch() must succeed before the blast
 * methods are used, because they read weapon_ without a check. A tail is a child of the sprite
 * until releaseTail() moves it to the map.
 */
#include "Classes/Model/HeroPlane/Weapons/PlaneOrdnance.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Projectiles/CannonBallTail.h"
#include "Classes/Model/Towers/Projectiles/Detonations.h"

namespace ombrelast {

namespace {

/// A blast this near to the shore is one on land.
constexpr float kShoreDistance = 10;

}  // namespace

bool PlaneOrdnance::launch(HeroPlaneWeapon& weapon, const std::string& sheet, const std::string& frame,
                           Point position) {
    HeroPlane* plane = weapon.getParentPlane();
    if (!plane) return false;
    // The sheet has to be loaded first, since the next call looks the frame up by name.
    addSpriteFramesFromPlist(projectileFile(sheet + ".plist"));
    if (!initWithSpriteFrameName(frame)) return false;
    weapon_ = &weapon;
    // This also sets the z-order, which the next line reads.
    setPosition(position);
    addToBattleAtZOrder(*this, getZOrder());
    plane->addOrdnance(*this);
    return true;
}

void PlaneOrdnance::setPosition(Point position) {
    RSAnimatedSprite::setPosition(position);
    setZOrder(zOrderAt(position));
}

int PlaneOrdnance::zOrderAt(Point position) const {
    return MapShared::calculateZOrderWithLayer(BattleLayer::kAirborne, position.y);
}

void PlaneOrdnance::addTail(Point pivot, float radius) {
    tail_ = CannonBallTail::createWithProjectile(*this);
    tail_->setPivotOnProjectile(pivot);
    tail_->setTailRadius(static_cast<int>(radius));
    addChild(tail_, -1);
    tail_->startTail();
}

void PlaneOrdnance::releaseTail() {
    if (!tail_) return;
    // Passing false keeps the tail's actions and schedules running while it changes parents, so it
    // can fade out after its sprite has gone.
    tail_->removeFromParentAndCleanup(false);
    addToBattleAtZOrder(*tail_, getZOrder());
    tail_.reset();
}

void PlaneOrdnance::leaveDetonation(CannonDetonation& detonation) const {
    // Either a ship in the blast or land close by counts as a hit.
    const bool hit =
        !enemiesInBlast().empty() || MapShared::circleIntersectsLandAreas(getPosition(), kShoreDistance * typeDevice());
    if (!detonation.initWithHitEnemy(hit)) return;
    detonation.setPosition(getPosition());
    addToBattle(detonation, BattleLayer::kBlasts);
}

void PlaneOrdnance::leaveExplosion(const std::string& sheet, const std::string& frames, Point anchor) const {
    const Ref<RSAnimatedSprite> explosion = RSAnimatedSprite::createWithPlist(projectileFile(sheet + ".plist"));
    if (!explosion) return;
    explosion->setAnchorPoint(anchor);
    explosion->setPosition(getPosition());
    addToBattle(*explosion, BattleLayer::kBlasts);
    playOnceAndRemove(*explosion, "idle", frames);
}

Enemies PlaneOrdnance::enemiesInBlast() const {
    const float radius = weapon_->blastRadius();
    Enemies enemies = GameLogic::sharedLogic().getEnemies();
    std::erase_if(enemies, [&](const Enemy* enemy) {
        // A ship exactly on the edge is left out. So a radius of 0 yields no ships, and detonate()
        // never divides by it.
        return enemy->getPosition().distanceSquared(getPosition()) >= radius * radius;
    });
    return enemies;
}

void PlaneOrdnance::detonate() {
    const float radius = weapon_->blastRadius();
    for (Enemy* enemy : enemiesInBlast()) {
        // Damage fades evenly with distance: at 25 from the centre of a radius of 100 the share is
        // 0.75, so a roll of 40 takes 30 HP. Each ship gets its own roll.
        const float share = 1 - enemy->getPosition().distance(getPosition()) / radius;
        enemy->modifyHPModifiedBy(-share * weapon_->rollDamageTo(*enemy), weapon_->getParentPlane());
    }
    // The tail must leave before the sprite does, or it would be removed along with its parent.
    releaseTail();
    removeFromParent();
}

}  // namespace ombrelast

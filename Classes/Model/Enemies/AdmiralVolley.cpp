/*
 * Plans and fires one volley of the warship's shock cannons. fireShockCannons picks towers as
 * targets, counts the shots meant to miss, and goes around the ship turn by turn, with
 * muzzleForShot giving a spawn point and a sector of the circle for the turn. A picked tower in
 * that sector gets the shot; otherwise a miss is spent on a random point there. Shots from the far
 * side start hidden and wait in shotsBehindShip_ until testProjectileBehindShip finds them clear
 * of the hull.
 */
#include "Classes/Model/Enemies/AdmiralEnemy.h"

#include <algorithm>
#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/DroneTower.h"
#include "Classes/Model/Towers/Projectiles/CannonBallTail.h"
#include "Classes/Model/Towers/Projectiles/StunCannonProjectile.h"

namespace ombrelast {
namespace {

// Six sectors of 60 degrees make the full 360, so neither number can change without the other.
constexpr int kSectorCount = 6;
constexpr int kSectorDegrees = 60;
constexpr float kFarSideLift = 20;
constexpr int kBehindShipLayer = 2;

// The second member holds the angle where the sector ends, not its width: sectorFrom(120) gives
// 120 and 180. getRandomTargetPositionWithSpawnPoint reads it that way.
CCRange sectorFrom(int degrees) {
    return {degrees, degrees + kSectorDegrees};
}

Point mountOnMap(const Node& cannon) {
    const Point world = cannon.convertToWorldSpace(cannon.getAnchorPointInPoints());
    return GameLogic::sharedLogic().getSpriteBatchNode()->convertToNodeSpace(world);
}

std::vector<Ref<Tower>> pickTowers(int count) {
    std::vector<Ref<Tower>> towers = GameLogic::sharedLogic().getTowers();
    std::erase_if(towers, [](const Ref<Tower>& tower) { return as<DroneTower>(tower) != nullptr; });
    // A negative count is taken as 0, so the loop stops at an empty list at the latest.
    while (std::ssize(towers) > std::max(count, 0))
        towers.erase(towers.begin() + randomBelow(static_cast<int>(towers.size())));
    return towers;
}

// What is switched off here, bringIntoView switches on again, so a change to one needs its
// counterpart in the other.
void hideBehindShip(StunCannonProjectile& shot) {
    shot.setSmokeHidden(true);
    shot.setZOrder(MapShared::calculateZOrderWithLayer(kBehindShipLayer, shot.getPositionY()));
    shot.setUpdateZOrder(false);
    shot.getTailEffect()->resetTail();
    for (const Emitter& emitter : shot.getEmitters()) {
        emitter.getEmitterParticle()->setVisible(false);
        emitter.getEmitterParticle()->stopSystem();
    }
}

void bringIntoView(StunCannonProjectile& shot) {
    shot.setSmokeHidden(false);
    shot.setUpdateZOrder(true);
    shot.setZOrder(MapShared::calculateZOrderWithLayer(BattleLayer::kShots, shot.getPositionY()));
    if (CannonBallTail* tail = shot.getTailEffect()) tail->startTail();
    for (const Emitter& emitter : shot.getEmitters()) {
        emitter.getEmitterParticle()->setVisible(true);
        emitter.getEmitterParticle()->resetSystem();
    }
}

}  // namespace

void AdmiralEnemy::fireShockCannons() {
    if (stage_ != Stage::Warship || !GameLogic::sharedLogic().getSpriteBatchNode()) return;
    const int aimed = Shared::intInRangeFromString(towersToTarget());
    Towers candidates = pickTowers(aimed);
    // Aimed shots that lack a tower become misses, so the volley keeps its size. With 3 aimed, 2
    // extra misses and only 2 towers picked, this gives 3 + 2 - 2 = 3 misses, and 5 shots in all.
    int misses =
        aimed + Shared::intInRangeFromString(minimumMissingProjectiles()) - static_cast<int>(candidates.size());
    if (!isPiratePediaActive()) SoundManager::playEffect("boss_admiral_power.mp3", SOUND_FX_GROUP::General);

    // The sectors cover the whole circle, so every round of them fires at least one shot.
    float wait = 0;
    for (int turn = 0; misses > 0 || !candidates.empty(); ++turn) {
        const std::optional<Muzzle> muzzle = muzzleForShot(turn);
        if (!muzzle) return;
        if (Tower* tower = getTowerToTargetAtAngleRange(muzzle->sector, candidates)) {
            fireCannon(*muzzle, tower->getPosition(), wait);
            std::erase(candidates, tower);
        } else if (misses > 0) {
            fireCannon(*muzzle, getRandomTargetPositionWithSpawnPoint(muzzle->spawnPoint, muzzle->sector), wait);
            --misses;
        } else {
            // The turn passes without a shot and adds nothing to the wait; the towers still listed
            // are met in later sectors.
            continue;
        }
        wait += randomFloatInRange(0.01f, 0.1f);
    }
    rockAfter(wait);
}

// An empty result ends the volley. leftCannon_ is needed for the side views too, because
// sideMuzzle takes its height.
std::optional<AdmiralEnemy::Muzzle> AdmiralEnemy::muzzleForShot(int turn) const {
    if (!leftCannon_) return std::nullopt;
    if (orientation_ != SpriteOrientation::Left && orientation_ != SpriteOrientation::Right) return frontMuzzle(turn);
    if (!broadsideCannon_) return std::nullopt;
    return sideMuzzle(turn);
}

// Even turns fire from the left mount, odd ones from the right. Turns 0 to 5 take the sectors from
// 0, 180, 60, 240, 120 and 300 degrees, and turn 6 starts again at 0.
AdmiralEnemy::Muzzle AdmiralEnemy::frontMuzzle(int turn) const {
    const bool left = turn % 2 == 0;
    const Point offset = leftCannon_->getContentSize().at(left ? -0.5f : 0.5f, 0.25f);
    return {.cannon = turn == 0 ? leftCannon_ : rightCannon_,
            .spawnPoint = mountOnMap(left ? *leftCannon_ : *rightCannon_) + offset,
            .sector = sectorFrom((left ? 0 : 180) + turn % kSectorCount / 2 * kSectorDegrees)};
}

AdmiralEnemy::Muzzle AdmiralEnemy::sideMuzzle(int turn) const {
    struct Mount {
        RSAnimatedSprite* cannon;
        Point offset;  // in fractions of a cannon's size
    };
    const bool rightwards = orientation_ == SpriteOrientation::Right;
    const Mount leftToRight[] = {{rightwards ? sternCannon_ : bowCannon_, {0.25f, 0.25f}},
                                 {broadsideCannon_, {0.07f, 0.27f}},
                                 {rightwards ? bowCannon_ : sternCannon_, {-0.22f, 0.25f}}};

    // Along the near side from left to right, then back along the far side.
    const int place = turn % kSectorCount;
    const bool behind = place >= std::ssize(leftToRight);
    // Places 3, 4 and 5 run back over mounts 2, 1 and 0. Turn 10, for example, is place 4: the
    // middle mount on the far side, with the sector from 330 to 390 degrees.
    const Mount& mount = leftToRight[behind ? kSectorCount - 1 - place : place];
    const Point size(mount.cannon->getContentSize().width, leftCannon_->getContentSize().height);
    const Point lift(0, behind ? kFarSideLift * typeDevice() : 0);
    return {.cannon = behind ? nullptr : mount.cannon,
            .spawnPoint = mountOnMap(*mount.cannon) + mount.offset.scaled(size) + lift,
            .sector = sectorFrom(90 + place * kSectorDegrees),
            .behindShip = behind};
}

// Angles are taken from the ship's own position, not from the muzzle, with 0 along the positive y
// axis. The first match in list order wins.
Tower* AdmiralEnemy::getTowerToTargetAtAngleRange(CCRange sector, const Towers& candidates) const {
    const auto found = std::ranges::find_if(candidates, [&](const Tower* tower) {
        return Shared::isAngleInRange(toDegrees(Point(0, 1).angleTo(tower->getPosition() - getPosition())), sector);
    });
    return found == candidates.end() ? nullptr : found->get();
}

Point AdmiralEnemy::getRandomTargetPositionWithSpawnPoint(Point, CCRange sector) const {
    const float degrees = randomFloatInRange(static_cast<float>(sector.location), static_cast<float>(sector.length));
    const float distance = Shared::floatInRangeFromString(randomProjectileDistance()) * typeDevice();
    return restrictPositionToMap(getPosition() + Point(0, distance).rotated(toRadians(degrees)));
}

void AdmiralEnemy::fireCannon(const Muzzle& muzzle, Point target, float wait) {
    // The animation gets the same wait as the shot, so the two start together. Shots from the far
    // side come without a cannon and skip it.
    if (RSAnimatedSprite* cannon = muzzle.cannon)
        cannon->animateByNameBlock("fire", 1, wait, false, [cannon] { fireCannon1(*cannon); });

    const auto shot = make<StunCannonProjectile>();
    shot->setTowerName(getClassName());
    if (!shot->initWithTargetPosition(target, muzzle.spawnPoint, wait, cannonAttributes(), {})) return;
    if (!muzzle.behindShip) return;
    hideBehindShip(*shot);
    shotsBehindShip_.emplace_back(shot);
    schedule(&AdmiralEnemy::testProjectileBehindShip);
}

void AdmiralEnemy::fireCannon1(RSAnimatedSprite& cannon) {
    cannon.animateByName("idle");
}

void AdmiralEnemy::testProjectileBehindShip() {
    if (shotsBehindShip_.empty()) return unschedule(&AdmiralEnemy::testProjectileBehindShip);
    const Rect hull = boundingBox();
    std::erase_if(shotsBehindShip_, [&hull](const Weak<StunCannonProjectile>& shot) {
        if (!shot) return true;
        // Over the hull a shot stays hidden and listed, unless its target lies there too. Then it
        // is dropped from the list without being shown.
        if (hull.containsPoint(shot->getPosition())) return hull.containsPoint(shot->getTargetPosition());
        bringIntoView(*shot);
        return true;
    });
}

void AdmiralEnemy::rockAfter(float wait) {
    const auto tilt = [](float seconds, float degrees) { return easeElasticOut(rotateBy(seconds, degrees), seconds); };
    const float heel = randomFloatInRange(2, 5);
    // The tilts add up to zero, so the ship ends at the angle it began with: a heel of 3 gives 3,
    // -6 and 3 degrees.
    runAction(sequence(delay(wait), tilt(0.1f, heel), tilt(0.1f, -2 * heel), tilt(0.05f, heel)));
}

}  // namespace ombrelast

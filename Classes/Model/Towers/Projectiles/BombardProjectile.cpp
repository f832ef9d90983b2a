/*
 * Flies a cannon ball in an arc scaled to its distance and adds effects where it lands. While it
 * lives, a ball set up with the bombard flag is listed in the game logic, and clean-up takes it
 * off again. On landing, the usual cannon explosion comes first, then a possible split into two
 * smaller shots, then damage to a destructible object under the landing point.
 */
#include "Classes/Model/Towers/Projectiles/BombardProjectile.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/Mothership/PiratePower.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Props/ObjectMapDestructible.h"
#include "Classes/Model/Towers/Projectiles/Detonations.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {

namespace {

// Heights are for a device scale of 1; the "span" is the flight's share of the window.
constexpr float kLowestArc = 20;
constexpr float kArcPerSpan = 240;
constexpr float kRandomArcPerSpan = 100;
constexpr float kShortestFlightSeconds = 0.3f;
constexpr float kSecondsPerSpan = 1.5f;

}  // namespace

bool BombardProjectile::initWithTargetPosition(Point target, Point launchPoint, float delay, const Value& attributes,
                                               const ProjectileKey& key, EnemyDamagerProtocol* damager,
                                               bool bombardPower) {
    if (!initWithTargetPosition(target, launchPoint, delay, attributes, key, damager)) return false;
    removeSmoke(false);
    bombardPower_ = bombardPower;
    // Undone in `cleanup`. The inherited initialiser with six arguments does not reach this line,
    // and erasing a ball that was not listed changes nothing.
    GameLogic::sharedLogic().getBombardProjectiles().emplace_back(this);
    return true;
}

void BombardProjectile::cleanup() {
    std::erase(GameLogic::sharedLogic().getBombardProjectiles(), this);
    CannonProjectile::cleanup();
}

Ref<Action> BombardProjectile::hitAction() {
    const Point way = getTargetPosition() - getPosition();
    // The larger share of the two axes counts. In a window of 800 by 600, a way of (400, 150)
    // gives shares of 0.5 and 0.25, so the span is 0.5, the flight takes 0.3 + 0.75 = 1.05 seconds
    // and the arc is at least 120 high.
    const float span = std::max(std::abs(way.x) / winSize().width, std::abs(way.y) / winSize().height);
    const float height = std::max(kLowestArc, (kArcPerSpan + randomUnit() * kRandomArcPerSpan) * span);
    const float seconds = kShortestFlightSeconds + span * kSecondsPerSpan;
    return sequence(arcTo(seconds, getTargetPosition(), height), call([this] { onBeforeExplosion(); }));
}

Ref<CannonDetonation> BombardProjectile::createDetonation(bool hit) const {
    // The shockwave needs the bombard flag, the mothership as owner and the purchase, and its
    // numbers come from the scene's power. If one of these is lacking, the ball bursts like a
    // plain cannon ball.
    const bool shockwave =
        isBombardPowerProjectile() && getTowerName() == "Mothership" && PlayerProfile::sharedInstance().boughtBombard1;
    const MapScene* scene = GameLogic::sharedLogic().getMapScene();
    const BombardPower* power = shockwave && scene ? scene->getBombardPower() : nullptr;
    if (!power) return CannonProjectile::createDetonation(hit);
    return CannonDetonation::createWithHitEnemy(hit, true, power->shockwaveDamage(), power->shockwaveForce());
}

void BombardProjectile::projectileExplode() {
    CannonProjectile::projectileExplode();
    if (rotaShot_ && PlayerProfile::sharedInstance().boughtGeneral3) fireDualShot();
    damageDestructible();
}

void BombardProjectile::fireDualShot() {
    const Mothership* ship = GameLogic::sharedLogic().getMothership();
    if (!ship) return;
    const Point landing = getTargetPosition();
    // Points from the landing spot back to the launcher; the halves land at this vector turned by
    // plus and minus the angle. For a flight from (0, 0) to (100, 0), a distance of 30 and a right
    // angle, they come down at (100, 30) and (100, -30).
    const Point back = (getLaunchPoint() - landing).normalized() * ship->dualShotPowerDistance();
    for (const float radians : {ship->dualShotPowerAngle(), -ship->dualShotPowerAngle()}) {
        // The halves are not bombard projectiles, so they neither split again nor run
        // `damageDestructible`.
        const Ref<DualPenetratorProjectile> half = make<DualPenetratorProjectile>();
        half->setTowerName(getTowerName());
        half->initWithTargetPosition(landing + back.rotated(radians), landing, 0, getAttributesDictionary(),
                                     "MainProjectile", getDamager());
    }
}

void BombardProjectile::damageDestructible() {
    // The first object whose box holds the landing point takes the damage and ends the search,
    // even where boxes overlap. The box is in the coordinates of the sprite's parent, which must
    // match those of the target position.
    for (ObjectMapDestructible* object : GameLogic::sharedLogic().getDestructibleObjects()) {
        const Node* sprite = object->getSprite();
        if (sprite && sprite->boundingBox().containsPoint(getTargetPosition()))
            return object->modifyHP(-Damage(), getDamager());
    }
}

float DualPenetratorProjectile::animationDuration() const {
    return kShortestFlightSeconds;
}

Ref<Action> DualPenetratorProjectile::hitAction() {
    return sequence(arcTo(animationDuration(), getTargetPosition(), kLowestArc), call([this] { onBeforeExplosion(); }));
}

}  // namespace ombrelast

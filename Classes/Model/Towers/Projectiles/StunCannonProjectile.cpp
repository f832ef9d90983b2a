/*
 * Lobs a ball in an arc and, where it comes down, stuns a tower for the taps and time given in the
 * attributes. The base class gets a null damager, and the explosion here deals no damage. Its
 * smoke can be kept hidden through the shot by a flag that is read when the ball is fired.
 */
#include "Classes/Model/Towers/Projectiles/StunCannonProjectile.h"

#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Towers/Projectiles/CannonBallTail.h"
#include "Classes/Model/Towers/Projectiles/Detonations.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {

bool StunCannonProjectile::initWithTargetPosition(Point target, Point launchPoint, float delay, const Value& attributes,
                                                  const ProjectileKey& key) {
    constexpr float kTailShareOfWidth = 0.85f;
    // This is the six-argument overload of CannonProjectile, which stays visible through the
    // using-declaration in the header.
    if (!initWithTargetPosition(target, launchPoint, delay, attributes, key, nullptr)) return false;
    // Needs the size of the ball, so it follows the init. A width of 20 gives 8.5, cut to a radius
    // of 8.
    getTailEffect()->setTailRadius(static_cast<int>(getContentSize().width / 2 * kTailShareOfWidth));
    return true;
}

Ref<Action> StunCannonProjectile::hitAction() {
    return sequence(arcTo(animationDuration(), getTargetPosition(), kArcHeight), call([this] { projectileExplode(); }));
}

// Firing shows the ball, and with it every emitter.
void StunCannonProjectile::onShotPerformed() {
    if (!smokeHidden_) return;
    for (const Emitter& emitter : getEmitters()) {
        emitter.getEmitterParticle()->setVisible(false);
        emitter.getEmitterParticle()->stopSystem();
    }
}

void StunCannonProjectile::projectileExplode() {
    const std::vector<Ref<Tower>>& towers = GameLogic::sharedLogic().getTowers();
    // Tests where the ball is, and takes the first match, so overlapping towers are not stunned
    // together.
    const auto struck = std::ranges::find_if(
        towers, [this](const Tower* tower) { return tower->boundingBox().containsPoint(getPosition()); });
    const bool hitTower = struck != towers.end();
    if (hitTower) {
        const Value& stun = getAttributesDictionary();
        (*struck)->stunWithTapCount(stun["StunTapCount"].asInt(), stun["StunAnimationTimes"].asInt(),
                                    stun["StunTimeOut"].asFloat());
    }
    const Ref<StunCannonDetonation> detonation = make<StunCannonDetonation>();
    // The second flag is set only when no tower was hit, which leaves three cases: tower, land, or
    // neither.
    if (detonation->initWithHitTower(hitTower, !hitTower && isOverLand())) leaveBlast(*detonation, getTargetPosition());
    removeCannonBallTail();
    removeFromParent();
}

}  // namespace ombrelast

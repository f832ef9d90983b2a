/*
 * Throws a meteor in an arc to its target point, where it leaves a detonation, damages by distance
 * and removes itself.
 */
#include "Classes/Model/Towers/Projectiles/MeteorProjectile.h"

#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Effects/ParticleEffects.h"
#include "Classes/Model/Towers/Projectiles/Detonations.h"

namespace ombrelast {

namespace {

constexpr float kNominalDistance = 120;
constexpr float kArcHeight = 60;

}  // namespace

bool MeteorProjectile::initWithTargetPosition(Point target, Point launchPoint, float delay, const Value& attributes,
                                              const ProjectileKey& /*key*/, EnemyDamagerProtocol* damager) {
    if (!initWithBasename("tower_type02_lv4_meteor", target, launchPoint, delay, attributes, damager)) return false;
    addEmitter(MeteorTrail::create(), -1, BattleLayer::kBlasts);
    addEmittersToBatchNode();
    return true;
}

float MeteorProjectile::animationDuration() const {
    // The time does not depend on the real distance: at velocity 60 each flight takes 2 seconds.
    return kNominalDistance / velocity();
}

void MeteorProjectile::performShoot() {
    // Has to come first, because hitAction builds the arc from the target position.
    scatterIfMissing();
    Projectile::performShoot();
}

Ref<Action> MeteorProjectile::hitAction() {
    return sequence(arcTo(animationDuration(), getTargetPosition(), kArcHeight), call([this] { projectileExplode(); }));
}

void MeteorProjectile::projectileExplode() {
    // By now the arc has ended, so touchesEnemy tests the place of impact.
    const Ref<MeteorDetonation> detonation = make<MeteorDetonation>();
    if (detonation->initWithHitEnemy(touchesEnemy())) leaveBlast(*detonation, getTargetPosition());
    damageEnemiesByDistance();
    removeFromParent();
}

}  // namespace ombrelast

/*
 * Throws a spinning grenade that uses CannonProjectile's damage rules with its own flight, radius
 * and blast. Its hitAction() goes straight to projectileExplode(), so a grenade never bounces off
 * a pedalo.
 */
#include "Classes/Model/Towers/Projectiles/GrenadeProjectile.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Effects/ParticleEffects.h"
#include "Classes/Model/Towers/Projectiles/Detonations.h"

namespace ombrelast {

bool GrenadeProjectile::initWithBasename(const std::string& basename, Point target, Point launchPoint, float delay,
                                         const Value& attributes, EnemyDamagerProtocol* damager) {
    if (!CannonProjectile::initWithBasename(basename, target, launchPoint, delay, attributes, damager)) return false;
    // These two emitters are not stored in smoke_ or tail_, so removeSmoke() and
    // removeCannonBallTail() do not reach them.
    addEmitter(CannonTowerSmoke::createCannonTowerSmoke(), -1, BattleLayer::kBlasts);
    addEmitter(CannonTowerTail::createCannonTowerTail(), -2, BattleLayer::kBlasts);
    return true;
}

float GrenadeProjectile::setting(std::string_view key) const {
    return getAttributesDictionary()["Projectiles"]["MainProjectile"][key].asFloat();
}

// Leaves out the player's blast upgrades. damageEnemies() uses this radius too, both to find
// enemies and for the falloff.
float GrenadeProjectile::blastRadius() const {
    return getAttributesDictionary()["BlastRadius"].asFloat() * typeDevice();
}

Ref<Action> GrenadeProjectile::hitAction() {
    const float gap = setting("DelayBetweenProjectiles");
    // With a flight of 2 seconds, a gap of 0.1 and an explosionDelay_ of 3, the grenade lands
    // after 2.3 seconds and explodes at 2.4.
    const float seconds = animationDuration() + gap * static_cast<float>(explosionDelay_);
    return sequence(spawn(spin(), arcTo(seconds, getTargetPosition(), kArcHeight)), delay(gap),
                    call([this] { projectileExplode(); }));
}

void GrenadeProjectile::projectileExplode() {
    constexpr float kSplashLift = 15;
    SoundManager::playEffect("minigun_grenade_explode.mp3", SOUND_FX_GROUP::Weapons);
    // Decides only the picture and its place; damageEnemies() runs either way, around the target
    // point.
    const bool hit = touchesEnemy();
    if (const Ref<CannonDetonation> detonation = createDetonation(hit)) {
        detonation->setScale(setting("ExplosionScale"));
        leaveBlast(*detonation, hit ? getTargetPosition() : getPosition() + Point(0, kSplashLift * typeDevice()));
    }
    damageEnemies();
    removeFromParent();
}

}  // namespace ombrelast

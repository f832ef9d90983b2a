/*
 * Lobs a spinning flask along a high arc and puts a ChemDetonation where it lands. Aiming leads
 * the target by the time to impact plus a fixed extra, and the flask itself hurts nobody: all harm
 * comes from the pool, which receives the flask's attributes.
 */
#include "Classes/Model/Towers/Projectiles/ChemProjectile.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Projectiles/ChemDetonation.h"

namespace ombrelast {

namespace {

constexpr float kNominalDistance = 30;
constexpr float kArcHeight = 130;
/// The pool lies where its target will be this long after the flask has landed.
constexpr float kExtraLeadSeconds = 1;

}  // namespace

float ChemProjectile::accuracy() const {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    return Projectile::accuracy() * bonusFactor(profile.boughtChemTower1, profile.getChemTowerAccuracyUpgrade());
}

float ChemProjectile::animationDuration() const {
    return kNominalDistance / velocity();
}

void ChemProjectile::calculateTargetPositionWithEnemy(Enemy* enemy) {
    // With 1.5 seconds to impact, the aim is the enemy's place on its path 2.5 seconds from now. A
    // shot at a fixed position keeps its target.
    if (enemy && !targetIsPosition_)
        setTargetPosition(enemy->futurePathPositionWithTime(secondsToImpact() + kExtraLeadSeconds));
}

void ChemProjectile::performShoot() {
    scatterIfMissing();
    Projectile::performShoot();
}

Ref<Action> ChemProjectile::hitAction() {
    return flight(arcTo(animationDuration(), getTargetPosition(), kArcHeight));
}

// Takes the move as a parameter, so another path can share the same ending. The flask is removed
// last, because createGoo() still reads its target and attributes.
Ref<Action> ChemProjectile::flight(Action* move) {
    return sequence(spawn(spin(), move), call([this] { createGoo(); }), removeSelf());
}

void ChemProjectile::createGoo() {
    SoundManager::playEffect("chemical_explode.mp3", SOUND_FX_GROUP::Weapons);
    addPool();
}

void ChemProjectile::addPool() {
    const Ref<ChemDetonation> pool = make<ChemDetonation>();
    // A pool whose pictures fail to load is dropped here and never reaches the map.
    if (pool->initWithTargetEnemy(getTargetEnemy(), getTargetPosition(), getAttributesDictionary()))
        addToBattle(*pool, BattleLayer::kPools);
}

}  // namespace ombrelast

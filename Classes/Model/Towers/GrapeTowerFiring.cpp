/*
 * Carries a shot from aiming to the gunner's return to rest. `fireWithTargetEnemy` turns him,
 * chooses between a normal shot and a ready power, starts the animation and builds what is fired.
 * When the animation has run its time, `didFireBeingSniper` ends the shot and, where needed,
 * schedules the return to the default pose. `secondHarpoonNext_` ties the steps together: aiming
 * and building read it for the present shot, and it is flipped only afterwards, so the later steps
 * see the next shot's value.
 */
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/GrapeTower.h"
#include "Classes/Model/Towers/GrapeTowerFire.h"
#include "Classes/Model/Towers/Projectiles/Projectile.h"
#include "Classes/Model/Towers/SpecialPowers/ChumBaitPower.h"

namespace ombrelast {

// The gunner: turning, shooting, smoke, and turning back.

namespace {

using enum ShooterOrientation;

constexpr float kGrenadeSoundDelay = 0.5f;
constexpr float kRestSeconds = 2;
/// The minigun spins on just long enough to bridge the gap between two bursts.
constexpr float kMinigunOverrunSeconds = 0.1f;
constexpr float kPoisonParticleScale = 0.4f;

const char* directionText(ShooterOrientation facing) {
    // The order must match the values of `ShooterOrientation`, which serve as indexes. The texts
    // are also keys in the offset and angle attributes and, in lower case, the endings of
    // animation names.
    constexpr const char* kTexts[] = {"NW", "NE", "SW", "SE", "N", "S"};
    return kTexts[static_cast<int>(facing)];
}

bool isWestward(ShooterOrientation facing) {
    return facing == NW || facing == SW;
}

/// The facing whose frames, mirrored, show a westward one.
ShooterOrientation eastward(ShooterOrientation facing) {
    return facing == NW ? NE : facing == SW ? SE : facing;
}

}  // namespace

// The diagonals are tested first, which leaves the sectors around north and south for the level to
// decide. At an angle of 250, the first three levels face N, while the minigun and the harpoon gun
// face NE. Shared bounds go to the earlier test, so 240 is NE below the minigun level too.
ShooterOrientation GrapeTower::orientationTowards(Point direction, int level) {
    // 180 is east and 270 north.
    const float angle = Utils::angleWithVector(direction);
    const auto within = [angle](float from, float to) { return angle >= from && angle <= to; };
    if (level == kMinigunLevel && within(240, 300)) return angle <= 270 ? NE : NW;
    if (within(195, 240)) return NE;
    if (within(300, 345)) return NW;
    if (angle <= 60 || angle >= 345) return SW;
    if (within(120, 195)) return SE;
    const bool north = angle > 180;
    if (level != kHarpoonLevel) return north ? N : S;
    // The harpoon gunner has no N or S facing, so the sign of x picks a side; straight up or down
    // counts as east.
    if (direction.x >= 0) return north ? NE : SE;
    return north ? NW : SW;
}

std::string GrapeTower::takeAim(Point target, bool sniper) {
    orientation_ = orientationTowards(target - getPosition(), level());
    const bool mirrors = level() > 1;  // only the first gunner is drawn for all six facings
    // At the minigun level a turn to the south keeps whatever mirroring the gunner already had.
    if (level() != kMinigunLevel || orientation_ != S)
        shooterSprite_->setScaleX(mirrors && isWestward(orientation_) ? -1 : 1);

    if (level() == kHarpoonLevel) {
        // The harpoon level picks its animation by which harpoon is due, not by facing; only the
        // mirroring shows the direction. The first shot plays "shoot_se" and rests in "idle_e_2",
        // the second plays "shoot_e_2" and rests in "idle_ne".
        setIdleAnimationName(secondHarpoonNext_ ? "idle_ne" : "idle_e_2");
        return secondHarpoonNext_ ? "shoot_e_2" : "shoot_se";
    }
    // For a target to the north-west, level 1 plays "shoot_nw", while level 2 plays "shoot_ne"
    // mirrored. A sniper shot from the minigun would play "sniper_ne".
    const std::string facing = Utils::toLowerCase(directionText(mirrors ? eastward(orientation_) : orientation_));
    setIdleAnimationName("idle_" + facing);
    return (sniper && level() == kMinigunLevel ? "sniper_" : "shoot_") + facing;
}

void GrapeTower::fireWithTargetEnemy(Enemy* enemy, bool sniper) {
    setStatus(TowerStatus::Busy);
    setLastShotTime(currentGameTime());
    std::string shot = takeAim(enemy ? enemy->getPosition() : Point(), sniper);

    const bool minigun = level() == kMinigunLevel;
    const bool harpoon = level() == kHarpoonLevel;
    TowerPower* grenades = minigun && enemy && !sniper ? readyPower("GrenadesPower") : nullptr;
    // Bait is only thrown at targets that do not fly. A throw replaces the harpoon, yet still uses
    // up its turn, since the flip at the end happens either way.
    TowerPower* chumBait = harpoon && enemy && !enemy->isFlying() ? readyPower("ChumBaitPower") : nullptr;
    // This must come before the harpoon is built, because `builtProjectile` reads the poison
    // stored here.
    if (harpoon) takePoisonFromPower();
    if (grenades) shot = "grenade";
    if (chumBait) shot = "chum_bait_throw";
    setLastShootingAnimation(std::move(shot));

    shooterSprite_->animateByName(lastShootingAnimation_, 1);
    // The end of an earlier shot may still be pending; left in place, it could cut this one short.
    unschedule(&GrapeTower::didFireBeingSniper);
    scheduleOnce(&GrapeTower::didFireBeingSniper, shootAnimationDuration());
    // The body loops "shooting" during normal fire, so something else must be played to end it. A
    // sniper shot runs it once, and a grenade throw leaves the barrel at rest.
    if (minigun) animateByName(grenades ? "idle" : "shooting", sniper ? 1 : kForever);

    if (chumBait) {
        buildChumBaitForPower(static_cast<ChumBaitPower&>(*chumBait), *enemy);
    } else if (grenades) {
        const auto sound = [] { SoundManager::playEffect("minigun_grenade_fire.mp3", SOUND_FX_GROUP::Weapons); };
        runAction(sequence(delay(kGrenadeSoundDelay), call(sound)));
        buildGrenadesForPower(*grenades, *enemy);
    } else {
        prepareGunSmokeSprite();
        animateGunSmoke();
        // A sniper shot at the harpoon level goes through the ordinary path and builds a real
        // harpoon.
        if (sniper && !harpoon) {
            buildSniperProjectilesTargetingEnemy(enemy);
        } else {
            buildProjectilesTargetingEnemy(enemy);
        }
    }
    // The flip comes last because `takeAim` and `projectileClass` both need the value for the
    // present shot.
    if (harpoon) secondHarpoonNext_ = !secondHarpoonNext_;
}

Projectiles GrapeTower::buildProjectilesTargetingEnemy(Enemy* enemy) {
    if (level() == kHarpoonLevel) return Tower::buildProjectilesTargetingEnemy(enemy);
    if (const std::string sound = fireSound(); !sound.empty()) SoundManager::playEffect(sound, SOUND_FX_GROUP::Weapons);
    const Ref<GrapeTowerFire> fire = make<GrapeTowerFire>();
    // Without a target, init answers false and no volley is added, although the sound has already
    // been played.
    if (fire->initWithTower(*this, enemy, Utils::CCRangeFromString(attributes()["Damage"].asString())))
        addToBattleAtZOrder(*fire, GrapeTowerFire::kZOrder);
    return {};
}

void GrapeTower::buildSniperProjectilesTargetingEnemy(Enemy* enemy) {
    SoundManager::playEffect("minigun_sniper_fire.mp3", SOUND_FX_GROUP::Weapons);
    const Ref<SniperFire> fire = make<SniperFire>();
    // The empty damage range makes the volley roll 0. It is added to the target, not to the map.
    if (enemy && fire->initWithTower(*this, enemy, {})) enemy->addChild(fire, GrapeTowerFire::kZOrder);
}

std::string GrapeTower::projectileClass() const {
    if (level() == kHarpoonLevel) return secondHarpoonNext_ ? "GrapeProjectileHarpoonB" : "GrapeProjectileHarpoonA";
    logDebug("GrapeTower::projectileClass not Found");
    return {};
}

void GrapeTower::takePoisonFromPower() {
    // Read again at each harpoon shot, so a newly bought or upgraded power counts from the next
    // harpoon on.
    for (const TowerPower* power : getPowers()) {
        if (power->getClassName() == "PoisonSpearPower" && power->getBought())
            poisonEffect_ = power->attributesForCurrentLevel();
    }
}

void GrapeTower::builtProjectile(Projectile& projectile, const Value& entry) {
    playFireSoundAfter(entry["Delay"].asFloat());
    if (poisonEffect_.isNull()) return;
    // The poison is added to the effects the projectile already has. This is done before the
    // particles are loaded, so a missing particle file costs only the drips and not the poison.
    Value effects = projectile.getEffects();
    effects.append(Value::dictionary({{"NAME", "PoisonEffect"}, {"ATTRIBUTES", poisonEffect_}}));
    projectile.setEffects(std::move(effects));

    const Ref<ParticleSystem> drips =
        ParticleSystem::create("Effects/tower_type01_lv05_poisonharpoons_particles.plist");
    if (!drips) return;
    drips->setScale(kPoisonParticleScale * typeDevice());
    drips->setPositionType(ParticleSystem::PositionType::Relative);
    projectile.addEmitter(drips, 1, BattleLayer::kShots);
    addToBattleAtZOrder(*drips, MapShared::calculateZOrderWithLayer(BattleLayer::kShots));
}

float GrapeTower::shootAnimationDuration() const {
    return lastShootingAnimation_.empty() ? 0 : shooterSprite_->animationDurationForName(lastShootingAnimation_);
}

Point GrapeTower::projectileStartPointOffsetForOrientation(ShooterOrientation facing) const {
    const Point offset = attributes()["Offsets"]["Projectile"][directionText(facing)].asPoint();
    // For a westward facing the stored x is negated, so its table entry is written as if facing
    // east. The halving is there because the offset is counted from the centre, where only half
    // the size remains on each side.
    return getContentSize().at(isWestward(facing) ? -offset.x : offset.x, offset.y) / 2;
}

Point GrapeTower::projectilePositionWithSpawnPoint(Point /*spawnPoint*/) const {
    return Utils::getUnanchoredPosition(this) + projectileStartPointOffset();
}

void GrapeTower::prepareGunSmokeSprite() {
    // Special levels show no smoke. Below them the sprite is made once and reused; if its sheet
    // cannot be loaded it stays null and `animateGunSmoke` skips it.
    if (level() >= kFirstSpecialization) {
        setGunSmokeSprite(nullptr);
    } else if (!gunSmokeSprite_ && (gunSmokeSprite_ = RSAnimatedSprite::createWithPlist(gunSmokePlist_))) {
        gunSmokeSprite_->setAnchorPoint({0.2307f, 0.5f});
        gunSmokeSprite_->addAnimationWithName("shot_smoke", "1-4");
    }
}

float GrapeTower::smokeEffectAngle() const {
    return attributes()["Angles"]["GunSmoke"][directionText(orientation_)].asFloat();
}

void GrapeTower::animateGunSmoke() {
    RSAnimatedSprite* smoke = gunSmokeSprite_;
    if (!smoke) return;
    // The last puff may still be playing, and a node cannot be added while it has a parent. The
    // tower's own reference keeps the sprite alive in between.
    smoke->removeFromParent();
    smoke->setPosition(getContentSize().center() + projectileStartPointOffset());
    smoke->setRotation(smokeEffectAngle());
    smoke->setVisible(false);
    const bool facesAway = orientation_ == NW || orientation_ == NE || orientation_ == N;
    // When the gunner faces away from the viewer, the muzzle is behind the tower, so the smoke is
    // drawn beneath it.
    addChild(smoke, facesAway ? -1 : 1);
    smoke->animateByName("shot_smoke", 1, mainProjectile()["Delay"].asFloat(), true,
                         [smoke] { smoke->removeFromParent(); });
}

void GrapeTower::didFireBeingSniper() {
    // A gunner facing SE below the minigun level already stands in the default pose and needs no
    // return. A harpoon gunner facing SE needs one only after the first harpoon, as the second
    // then waits unused.
    if (orientation_ != SE || level() == kMinigunLevel || (level() == kHarpoonLevel && secondHarpoonNext_)) {
        unschedule(&GrapeTower::returnToDefaultIdlePositionIfNeeded);
        scheduleOnce(&GrapeTower::returnToDefaultIdlePositionIfNeeded, returnToDefaultIdleDelay());
    }
    didFire();
}

float GrapeTower::returnToDefaultIdleDelay() const {
    // An interval of 0.3 gives a wait of 0.4 seconds, so a next shot that comes on time finds the
    // minigun still spinning.
    if (level() == kMinigunLevel) return shotInterval() + kMinigunOverrunSeconds;
    return level() == kHarpoonLevel ? shotInterval() : kRestSeconds;
}

void GrapeTower::returnToDefaultIdlePositionIfNeeded() {
    // A new shot may have begun since this was scheduled, so both the status and the time of the
    // last shot are checked before the pose changes.
    if (getStatus() != TowerStatus::Idle || currentGameTime() - getLastShotTime() < returnToDefaultIdleDelay()) return;
    shooterSprite_->setScaleX(1);
    if (level() < kHarpoonLevel) {
        shooterSprite_->animateByName("idle_se");
    } else if (secondHarpoonNext_) {
        // With no target for the second harpoon, the gunner reloads and starts over with the
        // first. The flag is cleared only when the reload ends, so a shot fired before that still
        // uses the second harpoon.
        shooterSprite_->animateByName("reload", 1, [this] {
            shooterSprite_->animateByName("idle_se");
            secondHarpoonNext_ = false;
        });
    }
}

void GrapeTower::animateIdle() {
    if (!idleAnimationName_.empty()) shooterSprite_->animateByName(idleAnimationName_);
    // Of this tower's levels, only the minigun passes the call on to the base class; its body may
    // still be looping "shooting".
    if (level() == kMinigunLevel) Tower::animateIdle();
}

}  // namespace ombrelast

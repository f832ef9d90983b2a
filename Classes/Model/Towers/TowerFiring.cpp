/*
 * Picks targets and passes the tower back and forth between its own shots and its exclusive
 * powers. `update` hands a new target to `attackEnemy`, which shoots at once or schedules
 * `tryShootWeapon` for the end of the cool-down. A shot holds the tower busy until its animation
 * calls `didFire`, which schedules the next one. An exclusive power holds it until `powerDidFire`,
 * so a power that never reports back would keep the tower silent.
 */
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Projectiles/Projectile.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {

// The fire cycle: choose a target, wait for the cool-down, shoot. `status_` is all that keeps the tower's own shots and
// its exclusive powers apart.

void Tower::update(float /*dt*/) {
    // Runs on while the tower is stunned. As no target is accepted then, the nearest enemy is
    // offered again at each update, and the attack resumes without further help once the stun
    // count is 0.
    const Enemies inRange = GameLogic::sharedLogic().enemiesInRangeOf(getPosition(), range(), targetableEnemyTypes_);
    Enemy* const nearest = GameLogic::nearestEnemyInArray(inRange);
    if (!Utils::contains(inRange, chosenEnemy_)) lostSightOfEnemy();
    if (nearest && nearest != chosenEnemy_) chooseEnemyForAttack(nearest);
    if (chosenEnemy_) lastChosenEnemyPosition_ = chosenEnemy_->getPosition();
}

void Tower::setChosenEnemy(Enemy* enemy) {
    chosenEnemy_ = enemy;
}

bool Tower::canAttackEnemy(const Enemy& enemy) const {
    return targetableEnemyTypes_.contains(enemy.getType());
}

void Tower::chooseEnemyForAttack(Enemy* enemy) {
    if (stunCount_ > 0) return;
    chosenEnemy_ = enemy;
    attackEnemy();
}

void Tower::lostSightOfEnemy() {
    chosenEnemy_.reset();
    unschedule(&Tower::tryShootWeapon);
}

float Tower::remainingCooldown() const {
    // Counted from the start of the last shot. With an animation of 0.5 s, an interval of 1.5 s
    // and a shot at 10, the result at 11 is 0.5 + 1.5 - 1 = 1. It turns negative once the shot is
    // overdue.
    return shootAnimationDuration() + shotInterval() - (currentGameTime() - lastShotTime_);
}

void Tower::attackEnemy() {
    if (status_ == TowerStatus::Busy || !chosenEnemy_) return;
    // A last shot time of 0 means that the tower has not fired yet, so its first shot need not
    // wait.
    if (const float cooldown = remainingCooldown(); cooldown > 0 && lastShotTime_ != 0) {
        scheduleShot(cooldown);
    } else {
        unschedule(&Tower::tryShootWeapon);
        tryShootWeapon();
    }
}

void Tower::scheduleShot(float seconds) {
    // Keeps at most one shot pending, however often the target changes.
    unschedule(&Tower::tryShootWeapon);
    scheduleOnce(&Tower::tryShootWeapon, std::max(seconds, 0.0f));
}

void Tower::tryShootWeapon() {
    // A waiting exclusive power takes the place of this shot; `powerDidFire` takes up the attack
    // again.
    if (status_ == TowerStatus::Busy || fireWaitingPower()) return;
    // The enemy was chosen earlier, and may have dropped out during the cool-down.
    if (chosenEnemy_ && chosenEnemy_->isValid()) {
        fireWithTargetEnemy(chosenEnemy_);
    } else {
        lostSightOfEnemy();
    }
}

void Tower::fireWithTargetEnemy(Enemy* enemy) {
    status_ = TowerStatus::Busy;
    lastShotTime_ = currentGameTime();
    animateByName(animationPrefix_ + "shoot", 1, [this] { didFire(); });
    buildProjectilesTargetingEnemy(enemy);
    firePowersWithShot();
}

void Tower::didFire() {
    status_ = TowerStatus::Idle;
    animateIdle();
    // The cool-down already includes the animation, so about one `shotInterval()` is left here.
    // The target is checked only when the time comes. If a power starts below, this shot finds the
    // tower busy and does nothing.
    scheduleShot(remainingCooldown());
    fireWaitingPower();
}

Projectiles Tower::buildProjectilesTargetingEnemy(Enemy* enemy) {
    Projectiles volley;
    for (const auto& [name, entry] : attributes_["Projectiles"].entries()) {
        // Entries that could not be launched are left out, so the volley may be shorter than the
        // list.
        if (Ref<Projectile> projectile = launchProjectile(enemy, name, entry)) volley.push_back(projectile);
    }
    return volley;
}

Ref<Projectile> Tower::launchProjectile(Enemy* enemy, const std::string& name, const Value& entry) {
    const Value& listedClass = entry["Class"];
    Ref<Projectile> shot = Projectile::newProjectile(listedClass.isText() ? listedClass.asString() : projectileClass());
    if (!shot) return nullptr;
    shot->setTowerName(className_);
    const Point start = projectilePositionWithSpawnPoint(entry["SpawnPoint"].asPoint());
    if (!shot->initWithTargetEnemy(enemy, start, entry["Delay"].asFloat(), attributes_, name, this)) return nullptr;
    shot->setOwnerTower(this);
    // Comes last, so a subclass gets a shot that is fully set up, and is not called for one that
    // failed.
    builtProjectile(*shot, entry);
    return shot;
}

Point Tower::projectilePositionWithSpawnPoint(Point spawnPoint) const {
    // With an anchor of (0.5, 0.25), a spawn point of (0.5, 0.75) and a sprite 100 points high,
    // the shot starts 50 points above the tower's position.
    const Point fromAnchor = spawnPoint - getAnchorPoint();
    return roundedToWholePoints(getPosition() + getContentSize().at(fromAnchor.x, fromAnchor.y));
}

void Tower::playFireSoundAfter(float seconds) {
    runAction(sequence(delay(seconds), call([sound = fireSound()] {
                           if (!sound.empty()) SoundManager::playEffect(sound, SOUND_FX_GROUP::Weapons);
                       })));
}

void Tower::animateIdle() {
    animateByName(animationPrefix_ + "idle");
}

float Tower::shootAnimationDuration() const {
    return animationForName("shoot") ? animationDurationForName("shoot") : 0;
}

// Does not check `status_` itself: call it only when the tower is idle. The first match in the
// order of `powers_` fires, and the others wait for their turn.
bool Tower::fireWaitingPower() {
    const auto waiting = std::ranges::find_if(powers_, [](const TowerPower* power) {
        return power->getWaitingToFire() && power->getFiringType() == PowerFiringType::Exclusive;
    });
    if (waiting == powers_.end()) return false;
    // Set before `fire()`, so that a power which ends within that call can hand the tower back
    // without being overruled.
    status_ = TowerStatus::Busy;
    (*waiting)->fire();
    return true;
}

void Tower::firePowersWithShot() {
    for (TowerPower* power : powers_) {
        if (power->getWaitingToFire() && power->getFiringType() == PowerFiringType::WithShot) power->fire();
    }
}

void Tower::powerShouldFire(TowerPower& power, bool stamp) {
    if (status_ == TowerStatus::Busy || power.getFiringType() != PowerFiringType::Exclusive) return;
    status_ = TowerStatus::Busy;
    // Sets the tower's own cool-down going again; without the stamp its next shot comes due as
    // before.
    if (stamp) {
        lastShotTime_ = currentGameTime();
        power.setLastShotTime(lastShotTime_);
    }
    power.fire();
}

void Tower::powerDidFire(TowerPower& power) {
    if (power.getFiringType() != PowerFiringType::Exclusive) return;
    status_ = TowerStatus::Idle;
    animateIdle();
    // The next waiting power goes before the tower's own attack, which does nothing if that power
    // has made the tower busy.
    fireWaitingPower();
    attackEnemy();
}

}  // namespace ombrelast

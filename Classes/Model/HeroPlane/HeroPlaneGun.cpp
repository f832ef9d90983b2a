/*
 * Sets up a plane's guns from their level entries and fires bursts that do their damage at once.
 * fireWithTargetEnemy checks the interval, then buildProjectilesTargetingEnemy shows the flash and
 * puts a burst into the battle. The burst works out where it lands, hurts the enemies there and
 * stays only until its splash is due. The gun refers to its plane weakly, so the plane may be gone
 * and is checked before a shot.
 */
#include "Classes/Model/HeroPlane/HeroPlaneGun.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {

namespace {

constexpr float kFlashFrameSeconds = 0.05f;
constexpr int kFlashHideTag = 1;
/// Times the gun's number, so that the splashes of a plane's guns follow each other.
constexpr float kSplashDelay = 0.1f;

}  // namespace

bool HeroPlaneTower::initWithHeroPlane(HeroPlane& plane, int towerNumber, const Value& entry) {
    if (!initTower()) return false;
    // Only the presence of the keys is checked: a value of 0 passes.
    for (const char* key : {"MinRange", "MaxRange", "Range", "BlastRadius"}) {
        if (entry.contains(key)) continue;
        reportProblem("MinRange or MaxRange or BlastRadius not defined for tower:%s Level:%d",
                      entry["TowerClass"].asString().c_str(), plane.getLevel());
        return false;
    }
    heroPlane_ = &plane;
    towerNumber_ = towerNumber;
    minRange_ = entry["MinRange"].asFloat() * typeDevice();
    maxRange_ = entry["MaxRange"].asFloat() * typeDevice();
    range_ = entry["Range"].asFloat() * typeDevice();
    blastRadius_ = entry["BlastRadius"].asFloat() * typeDevice();
    damage_ = Utils::CCRangeFromString(entry["Damage"].asString());
    shotInterval_ = entry["ShotInterval"].asFloat();
    return true;
}

// The plane must still exist here; the callers see to that.
Point HeroPlaneTower::firingPosition() const {
    return heroPlane_->getPosition() + gunPosition_.rotated(-toRadians(heroPlane_->currentAngle()));
}

bool HeroPlaneGun::initWithHeroPlane(HeroPlane& plane, int towerNumber, const Value& entry) {
    return HeroPlaneTower::initWithHeroPlane(plane, towerNumber, entry) && createFiringAnimation();
}

bool HeroPlaneGun::createFiringAnimation() {
    flash_ = RSAnimatedSprite::createWithPlist(look_.sheet);
    // Failing here makes setupGuns leave the gun out, so the other methods can use flash_ without
    // a check.
    if (!flash_) return false;
    flash_->addAnimationWithName("fire", kFlashFrameSeconds, look_.frames);
    flash_->setAnchorPoint(look_.anchor);
    flash_->setVisible(false);
    addChild(flash_);
    return true;
}

void HeroPlaneGun::fireWithTargetEnemy(Enemy* enemy) {
    const float now = currentGameTime();
    // With an interval of 0.5 and the last shot at 10.0, a call at 10.3 does nothing and one at
    // 10.6 fires.
    if (!getHeroPlane() || getShotInterval() > now - getLastShotTime()) return;
    setStatus(TowerStatus::Busy);
    setLastShotTime(now);
    buildProjectilesTargetingEnemy(enemy);
    didFire();
}

Projectiles HeroPlaneGun::buildProjectilesTargetingEnemy(Enemy* enemy) {
    showFlash();
    const Ref<HeroPlaneGunTowerFire> burst = make<HeroPlaneGunTowerFire>();
    burst->initWithTower(*this, enemy, getDamage());
    addToBattleAtZOrder(*burst, GrapeTowerFire::kZOrder);
    burst->calculateProjectilesWithTower(*this);
    // The burst is already in the battle, so there are no projectiles to hand back.
    return {};
}

void HeroPlaneGun::showFlash() {
    if (!flash_->isVisible()) {
        flash_->setVisible(true);
        flash_->animateByName("fire");
    }
    // Each shot replaces the pending hide, so the flash stays on through quick shots instead of
    // being cut off by the timer of an earlier one.
    stopActionByTag(kFlashHideTag);
    runAction(tagged(kFlashHideTag,
                     sequence(delay(flash_->animationDurationForName("fire")), call([this] { executeHideFlash(); }))));
}

void HeroPlaneGun::planeDirectionChanged(HeroPlaneDirection) {
    positionFlash();
}

void HeroPlaneGun::positionFlash() {
    const HeroPlane* plane = getHeroPlane();
    if (!plane) return;
    flash_->setPosition(plane->getAttacherOffset(*this));
    flash_->setRotation(plane->getGunFlashAngle() + look_.rotationAngleOffset);
    // The flash also inherits the plane's mirroring through the gun. On a mirrored plane the two
    // factors of -1 cancel out.
    flash_->setScaleX(plane->getScaleX());
    setZOrder(plane->getAttacherZOrder(*this));
}

void HeroPlaneGunTowerFire::calculateProjectilesWithTower(const HeroPlaneTower& gun) {
    HeroPlane& plane = *gun.getHeroPlane();
    const Point course = (plane.getAirstrikeFinalPoint() - plane.getPosition()).normalized();
    // From a gun at (100, 200) on a course of (1, 0), a range of 150 lands the burst at (250,
    // 200).
    setPosition(gun.firingPosition() + course * gun.range());
    // Gun 2 splashes after 0.2 seconds. The damage below does not wait.
    const float wait = static_cast<float>(gun.getTowerNumber()) * kSplashDelay;
    addWaterAnim(getPosition(), wait);
    runAction(sequence(delay(wait), removeSelf()));
    damageEnemiesInRange(gun.getBlastRadius(), plane);
}

void HeroPlaneGunTowerFire::damageEnemiesInRange(float radius, HeroPlane& plane) {
    int damage = 0;
    for (Enemy* enemy : GameLogic::sharedLogic().enemiesInRangeOf(getPosition(), radius)) {
        // Rolled once, at the first enemy, and shared by the rest; armour then reduces it for each
        // enemy separately. A roll of 0 counts as not yet rolled.
        if (damage == 0) damage = Shared::intInRange(getDamageRange());
        enemy->modifyHPModifiedBy(-afterArmour(static_cast<float>(damage), enemy->getArmour()), &plane);
    }
}

}  // namespace ombrelast

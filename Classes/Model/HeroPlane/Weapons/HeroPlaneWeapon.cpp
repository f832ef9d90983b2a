/*
 * A special weapon reloads, asks its plane for leave, fires and reloads again. activate()
 * schedules tryFire() once per reload interval, fire() marks the start of a firing, and didFire()
 * ends it and restarts the clock. waitingToFire_ and status_ keep the weapon from asking again
 * while a request or a firing is open.
 */
#include "Classes/Model/HeroPlane/Weapons/HeroPlaneWeapon.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {

namespace {

/// The timer and the game clock may differ by a frame, which must not cost a whole further interval.
constexpr float kClockSlack = 0.05f;

}  // namespace

void HeroPlaneWeapon::initWithPlane(HeroPlane& plane, const Value& entry) {
    parentPlane_ = &plane;
    attributes_ = entry;
    plane.addChild(this);
    NotificationCenter::shared().addObserver(*this, kMapGameOverNotification, [this](Object*) { deactivate(); });
}

void HeroPlaneWeapon::onEnter() {
    Node::onEnter();
    lastShotTime_ = currentGameTime();
}

void HeroPlaneWeapon::cleanup() {
    Node::cleanup();
    // The observer's callback captures this weapon, so it must not outlive it.
    NotificationCenter::shared().removeObserver(*this, kMapGameOverNotification);
}

void HeroPlaneWeapon::activate() {
    lastShotTime_ = currentGameTime();
    active_ = true;
    schedule(&HeroPlaneWeapon::tryFire, spawnRate());
}

void HeroPlaneWeapon::deactivate() {
    lastShotTime_ = 0;
    active_ = false;
    unschedule(&HeroPlaneWeapon::tryFire);
}

bool HeroPlaneWeapon::canFire() const {
    // With a reload of 5 seconds, 4.96 elapsed is enough, but 4.9 is not and waits for the next
    // look.
    return spawnRate() - (currentGameTime() - lastShotTime_) <= kClockSlack;
}

void HeroPlaneWeapon::tryFire() {
    if (status_ == WeaponStatus::Firing || waitingToFire_ || !canFire() || !hasRoomToFire()) return;
    // Set before the plane is asked, because fire() clears it; set afterwards, it could stay true
    // and block later requests.
    waitingToFire_ = true;
    parentPlane_->weaponShouldFire(*this);
}

void HeroPlaneWeapon::fire() {
    status_ = WeaponStatus::Firing;
    waitingToFire_ = false;
}

void HeroPlaneWeapon::didFire(bool fired) {
    parentPlane_->weaponDidFire(*this, fired);
    // The clock restarts whatever `fired` says, so an attempt that came to nothing costs a full
    // reload too.
    lastShotTime_ = currentGameTime();
    status_ = WeaponStatus::Idle;
}

float HeroPlaneWeapon::rollDamageTo(const Enemy& enemy) const {
    return afterArmour(static_cast<float>(Shared::intInRangeFromString(damageRange())), enemy.getArmour());
}

float HeroPlaneWeapon::scaledAttribute(std::string_view key) const {
    return attributes_[key].asFloat() * typeDevice();
}

}  // namespace ombrelast

/*
 * Builds a plane's guns and special weapons from its level's attributes and fires them. A new
 * setup replaces the guns outright, while weapons are matched by name, so those the level still
 * lists stay and are upgraded in place. Guns take turns through nextGunIndex_. A special weapon
 * that fires sets weaponShotThisRun_, which blocks the next one until finishRunOfWeapons finds
 * that weaponDidFireFlag_ has been set as well.
 */
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/HeroPlane/HeroPlaneGun.h"
#include "Classes/Model/HeroPlane/Weapons/BombWeapons.h"

namespace ombrelast {

namespace {

constexpr Point kLaunchOffset{-10, 0};

}  // namespace

void HeroPlane::setupGuns() {
    for (HeroPlaneTower* gun : std::exchange(towers_, {})) gun->removeFromParent();
    int number = 0;
    for (const Value& entry : levelAttributes()["Towers"].items()) {
        // Counts entries, not guns: if the second of three is skipped, the remaining guns are
        // numbered 1 and 3.
        ++number;
        const Ref<HeroPlaneTower> gun = ManageObjectName::createHeroPlaneTower(entry["TowerClass"].asString());
        if (!gun || !gun->initWithHeroPlane(*this, number, entry)) continue;
        gun->setPosition(getContentSize().center());
        gun->setGunPosition(entry["Offset"].asPoint() * typeDevice());
        addChild(gun);
        towers_.push_back(gun);
    }
    // Keeps the turn across a new setup: index 2 with two guns left becomes 0. The empty case is
    // split off because the remainder by 0 is undefined.
    nextGunIndex_ = towers_.empty() ? 0 : nextGunIndex_ % towers_.size();
}

void HeroPlane::setupWeapons() {
    // A copy, since dropWeapon erases from planeWeapons_ while the last loop walks this list.
    Weapons leftovers = planeWeapons_;
    for (const Value& entry : levelAttributes()["Weapons"].items()) {
        const std::string& name = entry["WeaponClass"].asString();
        const auto kept = std::ranges::find(planeWeapons_, name, &HeroPlaneWeapon::getName);
        if (kept != planeWeapons_.end()) {
            std::erase(leftovers, *kept);
            (*kept)->upgradeWithDictionary(entry);
        } else if (const Ref<HeroPlaneWeapon> weapon = ManageObjectName::createHeroPlaneWeapon(name)) {
            weapon->initWithPlane(*this, entry);
            planeWeapons_.push_back(weapon);
        }
    }
    for (HeroPlaneWeapon* weapon : leftovers) dropWeapon(*weapon);
}

void HeroPlane::dropWeapon(HeroPlaneWeapon& weapon) {
    if (lastFiredWeapon_ == &weapon) {
        lastFiredWeapon_.reset();
        // Without a report from the dropped weapon, finishRunOfWeapons would never release the
        // lock.
        if (!weaponDidFireFlag_) weaponShotThisRun_ = false;
    }
    weapon.deactivate();
    weapon.removeFromParent();
    std::erase(planeWeapons_, &weapon);
}

void HeroPlane::fireMachineGun() {
    if (towers_.empty()) return;
    // The burst may raise the level, which replaces the guns.
    const Ref<HeroPlaneTower> gun = towers_[nextGunIndex_];
    // Moves on before the shot, while the index and the list still belong together, and even if
    // the gun then refuses because its interval is not over.
    nextGunIndex_ = (nextGunIndex_ + 1) % towers_.size();
    gun->fireWithTargetEnemy(targetEnemy_);
}

bool HeroPlane::fireWeapons() {
    if (weaponShotThisRun_) return false;
    weaponShotThisRun_ = shootWeapon();
    return weaponShotThisRun_;
}

bool HeroPlane::shootWeapon() {
    // The first ready weapon that did not fire last, unless one before it is not ready: then the last one fires again,
    // if it is ready.
    for (HeroPlaneWeapon* weapon : planeWeapons_) {
        HeroPlaneWeapon* chosen = nullptr;
        // With weapons A and B, and B fired last: A fires if it is ready, otherwise B again if it
        // is ready, otherwise none.
        if (weapon->isReadyToFire() && weapon != lastFiredWeapon_) {
            chosen = weapon;
        } else if (lastFiredWeapon_ && lastFiredWeapon_->isReadyToFire()) {
            chosen = lastFiredWeapon_;
        }
        if (!chosen) continue;
        lastFiredWeapon_ = chosen;
        // What an earlier weapon reported after its run was over must not free the lock that this one takes.
        weaponDidFireFlag_ = false;
        chosen->fire();
        return true;
    }
    return false;
}

void HeroPlane::finishRunOfWeapons() {
    if (weaponShotThisRun_ && weaponDidFireFlag_) weaponShotThisRun_ = weaponDidFireFlag_ = false;
    for (HeroPlaneWeapon* weapon : planeWeapons_) {
        if (BombWeapon* bombs = as<BombWeapon>(weapon)) bombs->airstrikeDidComplete();
    }
}

void HeroPlane::addOrdnance(Node& ordnance) {
    std::erase(ordnance_, nullptr);
    ordnance_.emplace_back(&ordnance);
}

Point HeroPlane::launchPoint() const {
    const Point offset = (kLaunchOffset * typeDevice()).rotated(toRadians(getGunFlashAngle()));
    // The last term is added after the transform, so it is neither turned nor mirrored with the
    // plane.
    return nodeToParentTransform().apply(getAnchorPointInPoints() + offset) + getContentSize().at(0, 0.5f);
}

}  // namespace ombrelast

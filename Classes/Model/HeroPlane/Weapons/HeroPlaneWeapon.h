#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class Enemy;
class HeroPlane;

inline constexpr const char* kMapGameOverNotification = "MapGameOver";

enum class WeaponStatus { Idle = 0, Firing = 1 };

/// A plane's special weapon, with one entry of the "Weapons" of the plane's level. Once it has reloaded it asks the
/// plane for leave to fire; when it is told to, it waits for its moment, fires, and reports back.
class HeroPlaneWeapon : public Node {
public:
    explicit HeroPlaneWeapon(std::string name) : name_(std::move(name)) {}
    /// Makes it a child of the plane.
    void initWithPlane(HeroPlane& plane, const Value& entry);
    void upgradeWithDictionary(const Value& entry) { attributes_ = entry; }

    /// Its "WeaponClass".
    const std::string& getName() const { return name_; }
    const Value& getAttributesDictionary() const { return attributes_; }
    HeroPlane* getParentPlane() const { return parentPlane_; }
    /// The seconds that it takes to reload, and between two looks at whether it has.
    float spawnRate() const { return attributes_["SpawnRate"].asFloat(); }
    const std::string& damageRange() const { return attributes_["Damage"].asString(); }
    float blastRadius() const { return scaledAttribute("BlastRadius"); }

    /// Begins to reload, from now.
    void activate();
    /// A firing that is under way goes on.
    void deactivate();
    bool getActive() const { return active_; }
    WeaponStatus status() const { return status_; }
    bool getWaitingToFire() const { return waitingToFire_; }
    bool isReadyToFire() const { return active_ && waitingToFire_ && hasRoomToFire(); }
    float getLastShotTime() const { return lastShotTime_; }

    bool canFire() const;
    void tryFire();
    virtual void fire();
    void didFire(bool fired);
    virtual void cancelFiring() { status_ = WeaponStatus::Idle; }
    virtual void didRevive() {}

    /// One draw of its damage, after the enemy's armour.
    float rollDamageTo(const Enemy& enemy) const;

    void onEnter() override;
    void cleanup() override;

protected:
    /// False while it could not fire if told to, and so must not keep the plane's other weapons waiting.
    virtual bool hasRoomToFire() const { return true; }
    float scaledAttribute(std::string_view key) const;

private:
    std::string name_;
    Value attributes_;
    Weak<HeroPlane> parentPlane_;
    WeaponStatus status_ = WeaponStatus::Idle;
    float lastShotTime_ = 0;
    bool active_ = false;
    bool waitingToFire_ = false;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {

/// Fires homing bolts of magic, which pass through armour. It casts hexes, and gains nothing from them itself.
class VoodooTower : public Tower {
public:
    static constexpr const char* kClassName = "VoodooTower";

    VoodooTower() : Tower(kClassName) {}

    float shotInterval() const override;
    std::string towerBuiltSound() const override;
    std::string fireSound() const override { return "voodoo_fire.mp3"; }
    bool applyHexWhenAttacking() const override { return false; }

protected:
    float rangeFactor() const override;
    void builtProjectile(Projectile& projectile, const Value& entry) override;
};

}  // namespace ombrelast

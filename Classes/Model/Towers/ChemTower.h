#pragma once

#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {

/// Lobs flasks that leave pools of goo; specialised, lava or barrels of puffer fish.
class ChemTower : public Tower {
public:
    static constexpr const char* kClassName = "ChemTower";

    /// After the tech tree's discount.
    static int cost(const std::string& className);

    ChemTower() : Tower(kClassName) {}

    std::string towerBuiltSound() const override;
    std::string fireSound() const override { return "chemical_fired.mp3"; }

protected:
    float rangeFactor() const override;
    int discounted(int price) const override;
    void builtProjectile(Projectile& projectile, const Value& entry) override;
};

}  // namespace ombrelast

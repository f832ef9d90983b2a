// INCOMPLETE
#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class TowerPower;

class Tower : public RSAnimatedSprite {
public:
    const std::string& getClassName() const;
    int level() const;
    void innerUpgradeToLevel(int level);
    const std::vector<Ref<TowerPower>>& getPowers() const;
    void buyPower(TowerPower& power);
    void upgradePower(TowerPower& power);
    void setMoraleBoostActivated(bool activated);
};

}  // namespace ombrelast

#pragma once

#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

/// Flies into a rage when badly hurt, and is faster from then on.
class MarauderEnemy : public Enemy {
public:
    MarauderEnemy() : Enemy("MarauderEnemy") {}

    /// In percent of its full health.
    float angryHPThreshold() const { return getPropertyDictionary()["AngryHPThreshold"].asFloat(); }
    float angrySpeedModification() const { return getPropertyDictionary()["AngrySpeedModification"].asFloat(); }
    /// Only the first call counts.
    void getAngry();

    void modifyHPModifiedBy(float delta, EnemyDamagerProtocol* damager) override;
    std::string orientationAnimationSubstring() const override;
    bool ignoresModifiersForFuturePositions() const override { return !angry_; }
    float tentacleScale() const override { return 140; }

private:
    bool angry_ = false;
};

}  // namespace ombrelast

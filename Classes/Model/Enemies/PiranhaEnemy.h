#pragma once

#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

/// The small fry that Little Fishy throws onto the lanes. It leaves no wreck.
class PiranhaEnemy : public Enemy {
public:
    PiranhaEnemy() : Enemy("PiranhaEnemy") {}

    /// Set for the length of a throw, during which it keeps its facing.
    bool getIsJumping() const { return isJumping_; }
    void setIsJumping(bool jumping) { isJumping_ = jumping; }

    void setupEnemyWithDictionary(const Value& properties) override;
    void updateOrientation(SpriteOrientation facing) override;
    bool playDeathAnimation() override;

private:
    bool isJumping_ = false;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Model/NPC/NPCWeapon.h"

namespace ombrelast {

/// The gunner's cannon, which points wherever he walks.
class NPCFriendlyPirateCannon : public NPCWeapon {
public:
    NPCFriendlyPirateCannon() : NPCWeapon("NPCFriendlyPirateCannon") {}

    /// Cuts a shot's animation short.
    void updateOrientation(SpriteOrientation facing);
    void animateIdle() override { idleWithUnit(); }
    Projectiles buildProjectilesTargetingEnemy(Enemy* enemy) override;

private:
    std::string orientationAnimationSubstring() const override;
    std::string currentLevelSpriteFramePlist() const override { return "NPCFriendlyNativeShooter.plist"; }
    void setupAnimationsForCurrentLevel() override;
};

/// A gunner who pushes one cannon.
class NPCFriendlyPirate : public NPCUnit {
public:
    NPCFriendlyPirate() : NPCUnit("NPCFriendlyPirate", "npc_1_pirate_%d.mp3") {}

    bool initEnemy() override;
    void updateOrientation(SpriteOrientation facing) override;

private:
    Ref<NPCFriendlyPirateCannon> cannon_;
};

}  // namespace ombrelast

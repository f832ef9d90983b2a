#pragma once

#include "Classes/Model/NPC/NPCWeapon.h"

namespace ombrelast {

/// An islanders' weapon that is alive: it turns towards its target by itself, and looks around while it has none.
class NPCTurningWeapon : public NPCWeapon {
public:
    /// Faces the target, or else turns a quarter further.
    void updateDirection();

    void animateIdle() override { animateByName("idle_" + orientationAnimationSubstring()); }
    void fireWithTargetEnemy(Enemy* enemy) override;

protected:
    using NPCWeapon::NPCWeapon;

    std::string orientationAnimationSubstring() const override {
        return orientation_ == SpriteOrientation::Front ? "front" : "back";
    }
    void startLookingAround();
    /// Where it stands on the map.
    virtual Point getCentrePoint() const { return getPosition(); }
    /// The x scale at which it looks to the right of the map.
    virtual float facingRightScale() const { return 1; }

private:
    void lookAroundIfIdle();
};

class NPCFriendlyNativeShooter : public NPCTurningWeapon {
public:
    NPCFriendlyNativeShooter() : NPCTurningWeapon("NPCFriendlyNativeShooter") {}

private:
    void setupAnimationsForCurrentLevel() override;
};

/// A spear thrower on a mount. Coming towards the player, the mount's head is a second picture in front of its rider.
class NPCFriendlyNative : public NPCUnit {
public:
    NPCFriendlyNative() : NPCUnit("NPCFriendlyNative", "npc_1_native_%i.mp3") {}

    bool initEnemy() override;
    void updateOrientation(SpriteOrientation facing) override;

private:
    Ref<RSAnimatedSprite> frontOverlay_;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Model/NPC/NPCUnit.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {

/// A tower that rides on a hired unit. Its frames are in the unit's sheet, drawn on the unit's canvas.
class NPCWeapon : public Tower {
public:
    bool initWithUnit(NPCUnit& unit);
    SpriteOrientation getOrientation() const { return orientation_; }

    void fireWithTargetEnemy(Enemy* enemy) override;

protected:
    struct Frames {
        const char* animation;
        const char* frames;
    };

    using Tower::Tower;

    /// The ending of its animations' names, after "idle_" and "shoot_".
    virtual std::string orientationAnimationSubstring() const = 0;
    std::string currentLevelSpriteFramePlist() const override { return getClassName() + ".plist"; }
    /// Takes the unit's anchor point, moved sideways by `anchorShift`, and starts idling.
    void setupAnimations(std::initializer_list<Frames> animations, float anchorShift = 0);
    /// Loops the idle animation in step with the unit's walk, mirrored as the unit is.
    void idleWithUnit();
    /// Null unless the entry of "Projectiles" is a cannon ball.
    Ref<Projectile> launchCannonBall(Enemy* enemy, const std::string& key, Point spawnPoint, float delay);

    Weak<NPCUnit> unit_;
    SpriteOrientation orientation_ = SpriteOrientation::None;
};

}  // namespace ombrelast

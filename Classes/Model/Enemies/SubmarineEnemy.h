#pragma once

#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

/// Dives and surfaces in turn. Under water it has another speed and armour, which no boost changes.
class SubmarineEnemy : public Enemy {
public:
    SubmarineEnemy() : Enemy("SubmarineEnemy") {}

    bool initEnemy() override;
    float getArmour() const override;
    float speed() const override;
    Point targetPoint() const override;
    void updateOrientation(SpriteOrientation facing) override;

    /// True from the end of the dive to the end of the rise.
    bool isSubmerged() const { return depth_ == Depth::Submerged || depth_ == Depth::Rising; }
    /// Seconds that it stays up, and down.
    float diveTime() const { return getPropertyDictionary()["DiveTime"].asFloat(); }
    std::string orientationAnimationSuffix() const;
    void dive();  // NOLINT(bugprone-virtual-near-miss): it goes under water, and is no kind of dying
    void rise();

private:
    enum class Depth { Surfaced, Diving, Submerged, Rising };

    void dive1();
    void rise1();
    void beginTransition(Depth depth, const std::string& animation, Callback done);
    void settle(Depth depth);

    Depth depth_ = Depth::Surfaced;
};

}  // namespace ombrelast

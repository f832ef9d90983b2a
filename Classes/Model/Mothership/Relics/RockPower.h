#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Model/Mothership/RelicPower.h"
#include "Classes/Model/Triggers/TriggerProtocols.h"

namespace ombrelast {

class RockPowerRock;

/// Raises a line of rocks across the lanes near the tap. They throw back the ships beside them as they rise, and hold
/// up all others until they crumble.
class RockPower : public RelicPower {
public:
    using Rocks = std::vector<Ref<RockPowerRock>>;

    std::string description() const override { return "RockPower"; }
    /// Refuses unless two lanes run past the spot and a rock fits there.
    bool fireWithPosition(Point position) override;

    /// Whether a rock of that scale fits there: on the map, by a lane, off the shore and clear of `rocks`.
    static bool pointIsValidForRock(Point point, float size, bool ignoreBuildings, const Rocks& rocks);
    static bool pointIsValidForBarrier(Point point);
    static bool pointIsInDeepWater(Point point);

    float duration() const { return attribute("duration").asFloat(); }
    /// Of each rock's shockwave, at a device scale of 1.
    float range() const { return attribute("range").asFloat(); }
    /// As a share of a rock's unscaled width.
    float enemyCollisionRange() const { return attribute("enemyCollisionRange").asFloat(); }
    float shockwaveDamage() const { return attribute("shockwaveDamage").asFloat(); }
    const std::string& shockwaveForce() const { return attribute("shockwaveForce").asString(); }

private:
    struct Barrier {
        Point centre;
        Point direction;  ///< from lane to lane
        float width = 0;
        Point upstream;  ///< against the units' travel
    };

    static std::optional<Barrier> barrierNear(Point spot);
    /// False when there is no room for any.
    bool createRocksAtPosition(const Barrier& barrier);
    RockPowerRock* createRockAt(Point position, Point upstream, Rocks& rocks, float spread);
    void createInvisibleBarrierAtPosition(const Barrier& barrier);

    int variant_ = 0;
};

class RockPowerRock : public RSAnimatedSprite, public RangedTriggerDelegateProtocol {
public:
    /// `variant` is 0 or 1, and `size` becomes its scale.
    bool initWithPosition(Point position, int variant, bool flip, float size, Point upstream, RockPower& power);
    void createThrowBackTriggerWithMinimumForce(float minimumForce);

    Trigger* getCollisionTrigger() const { return collisionTrigger_; }
    Trigger* getThrowBackTrigger() const { return throwBackTrigger_; }
    RockPower* getPower() const { return power_; }

    EnemyTypeMask affectedEnemyTypesForTrigger(Trigger&) override { return EnemyTypeMask::surfaceOnly(); }
    float triggerRange(Trigger&) override;
    Point triggerPosition(Trigger&) override;
    Node* getChildsProtocol() override { return this; }

private:
    void block();
    void crumble();

    Weak<RockPower> power_;
    Ref<Trigger> collisionTrigger_, throwBackTrigger_;
    Point upstream_;
};

}  // namespace ombrelast

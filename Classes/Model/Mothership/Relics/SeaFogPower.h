#pragma once

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Model/Mothership/RelicPower.h"
#include "Classes/Model/Triggers/TriggerProtocols.h"

namespace ombrelast {

/// Covers the whole map in drifting fog for a while, which holds up the waves and slows every unit.
class SeaFogPower : public RelicPower, public EnemyInRangeTriggerDelegateProtocol {
public:
    SeaFogPower();

    std::string description() const override { return "SeaFogPower"; }
    /// Refuses while the last fog lasts. The position plays no part.
    bool fireWithPosition(Point position) override;
    void stop() override;
    void cleanup() override;

    float duration() const { return attribute("duration").asFloat(); }
    float unitSpeedPercentage() const { return attribute("unitSpeedPercentage").asFloat(); }
    /// The share of their speed that units lose.
    float getSpeedModifier() const { return 1 - unitSpeedPercentage() / 100; }

    float triggerRange(Trigger&) override;
    Point triggerPosition(Trigger&) override { return {}; }
    void enemyInRange(Enemy& enemy) override;
    void enemyLeave(Enemy& enemy) override;
    Node* getChildsProtocol() override { return this; }

private:
    void addHaze(int topAlpha, int bottomAlpha);
    void addClouds(const std::string& sheet);
    void addBanks();
    void fadeInAndOut(Node& node, int opacity) const;
    void lift();

    ScreenSheets sheets_;
    Ref<Trigger> trigger_;
    Ref<Node> fog_;  // null while there is no fog
};

}  // namespace ombrelast

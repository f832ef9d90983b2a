#pragma once

#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

/// A treasure ship that crosses the map under escort. Towers leave it alone. Once all its guards are sunk it
/// surrenders, and a tap collects its worth. A battle has one at a time, which is not among its enemies.
class LootShip : public Enemy {
public:
    /// The scene reports each sunk guard.
    static void guardDidDie();
    /// Makes the battle's ship surrender, now or as soon as it is far enough along its lane.
    static void stopLootShip();
    static void resetDiedGuardsCount();
    /// The second look of a ship that was stopped soon after it set out.
    void tempStopLootShip() { stopLootShip(); }
    /// The check that waits for the ship to be far enough along.
    void blockStopLootship() { stopLootShip(); }

    bool getSurrendering() const { return surrendering_; }
    void setSurrendering(bool surrendering) { surrendering_ = surrendering; }
    /// Does nothing unless it is surrendering.
    void tapped();
    void giveReward();

    void linearPathEndedAtEndingPoint() override;
    void innerDie() override;
    void updateOrientationForAngle(int degrees) override;
    void onEnter() override;
    void cleanup() override;

protected:
    LootShip(std::string className, std::string entrySound)
        : Enemy(std::move(className)), entrySound_(std::move(entrySound)) {}

private:
    /// Has the scene run `step` on this ship in a second, if the ship is still there. Null without a scene.
    Action* stopAgainLater(void (LootShip::*step)());
    void surrender();
    void showTooltip();
    void leave();

    static inline int diedGuards_ = 0;
    static inline Weak<Action> pendingStop_;
    static inline Weak<Node> tooltip_;

    std::string entrySound_;
    bool surrendering_ = false;
    bool paid_ = false;
};

class LootShipAfrican : public LootShip {
public:
    LootShipAfrican() : LootShip("LootShipAfrican", "loot_african.mp3") {}
};

class LootShipAsian : public LootShip {
public:
    LootShipAsian() : LootShip("LootShipAsian", "loot_asian.mp3") {}
};

class LootShipWhiskey : public LootShip {
public:
    LootShipWhiskey() : LootShip("LootShipWhiskey", "loot_whiskey.mp3") {}
};

}  // namespace ombrelast

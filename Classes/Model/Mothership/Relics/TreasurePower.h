#pragma once

#include "Classes/Model/Mothership/RelicPower.h"

namespace ombrelast {

/// Scatters treasure chests over the lanes, wherever the player tapped.
class TreasurePower : public RelicPower {
public:
    std::string description() const override { return "TreasurePower"; }
    bool fireWithPosition(Point position) override;
    /// Removes every chest on the map, whoever dropped it.
    void stop() override;

    /// Where a volley's chests go: fewer than "ChestAmount" only when the lanes have no free water.
    std::vector<Point> chooseSpots() const;

private:
    void invokePowerTreasureChest();
    /// Drops a chest away from the `previous` ones, and tells where; nothing when no spot is found.
    std::optional<Point> addPowerTreasureWithPreviousPositions(const std::vector<Point>& previous);
    std::optional<Point> chooseSpot(const std::vector<Point>& previous) const;
    /// A point of a random lane, away from the map's border; nothing when that lane seems to have none.
    std::optional<Point> randomMapPoint() const;
    /// In whole points.
    float distance(std::string_view key) const;
};

}  // namespace ombrelast

#pragma once

#include <optional>

#include "Classes/Model/Enemies/EnemyProtocols.h"
#include "Classes/Model/GameTypes.h"
#include "Classes/Model/Mothership/ShipPower.h"

namespace ombrelast {

/// One of the five powers that the player keeps a stock of. The scene checks the stock and shows the marker; the kinds
/// are in Relics/.
class RelicPower : public ShipPower, public EnemyDamagerProtocol {
public:
    /// The power of that type, initialised and added to `parent`.
    static Ref<RelicPower> create(RelicPowerType type, Node* parent);

    /// False when the power refuses, which costs no stock.
    virtual bool fireWithPosition(Point position);
    /// Ends at once whatever the power has on the map.
    virtual void stop() {}

    bool applyHexWhenAttacking() const override { return false; }

protected:
    /// The nearest point of the last lane, loot lanes included, that passes close to the tap on water; fliers' lanes
    /// cross land. Nothing when none does, or when a prop keeps powers away from that point.
    static std::optional<Point> laneSpotNear(Point tap);
};

}  // namespace ombrelast

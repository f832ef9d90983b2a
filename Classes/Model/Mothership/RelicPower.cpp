/*
 * Builds the relic power for a given type and gives the powers their common way of turning a tap
 * into a spot on a lane. Creation yields either an initialised power or null, and the lane search
 * yields a point on water or nothing.
 */
#include "Classes/Model/Mothership/RelicPower.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Mothership/Relics/KrakenPower.h"
#include "Classes/Model/Mothership/Relics/RockPower.h"
#include "Classes/Model/Mothership/Relics/SeaFogPower.h"
#include "Classes/Model/Mothership/Relics/TreasurePower.h"
#include "Classes/Model/Mothership/Relics/TwisterPower.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

/// A tap must be nearer than this to a lane.
constexpr float kLaneReach = 90;

Ref<RelicPower> construct(RelicPowerType type) {
    switch (type) {
        case RelicPowerType::Kraken: return make<KrakenPower>();
        case RelicPowerType::Rocks: return make<RockPower>();
        case RelicPowerType::SeaFog: return make<SeaFogPower>();
        case RelicPowerType::Twister: return make<TwisterPower>();
        case RelicPowerType::Treasure: return make<TreasurePower>();
    }
    // Reached for a value outside the enumeration; create passes the null on.
    return nullptr;
}

}  // namespace

Ref<RelicPower> RelicPower::create(RelicPowerType type, Node* parent) {
    Ref<RelicPower> power = construct(type);
    if (!power || !power->initWithParent(parent)) return nullptr;
    return power;
}

bool RelicPower::fireWithPosition(Point /*position*/) {
    beginFiring();
    return true;
}

std::optional<Point> RelicPower::laneSpotNear(Point tap) {
    GameLogic& logic = GameLogic::sharedLogic();
    const float reach = kLaneReach * typeDevice();
    std::optional<Point> spot;
    for (const Paths* lanes : {&logic.getEnemyPaths(), &logic.getLootPaths()}) {
        for (const Ref<PathFinder>& lane : *lanes) {
            const int index = lane->nearestPointIndexToPoint(tap);
            const Point nearest = lane->getSmoothPathPointAtIndex(index);
            // Compares squares, which spares a root. At a scale of 1 the limit is 90 * 90 = 8100,
            // so a lane 89 away passes and one exactly 90 away does not.
            if (index >= 0 && nearest.distanceSquared(tap) < reach * reach &&
                MapShared::pointIsInsideWaterAreas(nearest))
                spot = nearest;
        }
    }
    const MapScene* scene = logic.getMapScene();
    // Applied to the final spot alone: if a prop rules it out, the search does not fall back on a
    // lane found earlier.
    if (spot && scene && !scene->isPointValidForKrakenPower(*spot)) return std::nullopt;
    return spot;
}

}  // namespace ombrelast

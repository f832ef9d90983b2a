/*
 * Keeps a list of laid mines and adds to it one at a time. tryFire() asks for a turn while there
 * is room, act() lays the mine, and the mine reports back through pufferMineExploded(), which
 * frees its place.
 */
#include "Classes/Model/Towers/SpecialPowers/PufferMinePower.h"

#include "Classes/Application/Utilities/RepeatableRandom.h"
#include "Classes/Application/Utilities/WeightedArray.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/SpecialPowers/PufferMine.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

/// Of the span from the most crowded spot to the loneliest, in percent.
constexpr CCRange kLonelyBand{70, 30};

}  // namespace

// A mine counts until its explosion animation has ended, so a bursting one still fills a place.
void PufferMinePower::tryFire() {
    if (!isEngaged() && std::ssize(mines_) < getMaxMines()) requestTurn(false);
}

void PufferMinePower::act() {
    std::vector<Point> spots = GameLogic::sharedLogic().allEnemyPathPointsWithinRange(static_cast<int>(tower().range()),
                                                                                      tower().getPosition());
    // Some lanes cross land, where a mine would wait for ever and use up one of the few.
    std::erase_if(spots, [](Point spot) { return !MapShared::pointIsInsideWaterAreas(spot); });
    const Ref<PufferMine> mine = make<PufferMine>();
    if (!spots.empty() && mine->initWithDelegate(*this)) {
        mine->setPosition(chooseSpot(spots));
        addToBattle(*mine, BattleLayer::kUnits);
        mines_.push_back(mine);
    }
    // The turn ends here whether or not a mine was laid.
    didFire();
}

// The weight of a spot is the sum of its distances to the mines: 30 from one and 50 from another
// make 80. A random spot from the top band wins, or the heaviest if the band is empty. Needs at
// least one spot.
Point PufferMinePower::chooseSpot(const std::vector<Point>& spots) const {
    if (mines_.empty()) return randomItem(spots);
    WeightedArray<Point> weighted;
    for (const Point spot : spots) {
        float distances = 0;
        for (const Ref<PufferMine>& mine : mines_) distances += spot.distance(mine->getPosition());
        weighted.addObject(spot, distances);
    }
    const auto band = weighted.objectsInPercentageRange(kLonelyBand);
    return band.empty() ? weighted.highestWeightedNode()->obj : randomItem(band).obj;
}

void PufferMinePower::pufferMineExploded(const PufferMine& mine) {
    std::erase(mines_, &mine);
}

void PufferMinePower::cleanup() {
    // The list is emptied before the mines are removed, so the loop walks a copy that no callback
    // can change.
    for (const Ref<PufferMine>& mine : std::exchange(mines_, {})) mine->removeFromParent();
    TimedPower::cleanup();
}

}  // namespace ombrelast

/*
 * Places chests by drawing random lane points and turning them down until one fits. Each spot
 * found is passed to the next search, so that the chests of one volley keep apart. The spacing
 * rules loosen as tries mount up, but the check for shore, towers, buoys and the mothership stays.
 * chooseSpots() runs the same search without dropping anything, while stop() empties the chest
 * list that GameLogic holds.
 */
#include "Classes/Model/Mothership/Relics/TreasurePower.h"

#include <algorithm>
#include <cmath>

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utilities/RepeatableRandom.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/Mothership/TreasureChest.h"
#include "Classes/Model/Towers/Buoy.h"
#include "Classes/Model/Towers/Tower.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

// After so many tries for one chest it may lie near enemies, then near other chests, and after so many lane picks
// the search ends.
constexpr int kTriesAwayFromEnemies = 50;
constexpr int kTriesAwayFromChests = 100;
constexpr int kTries = 1000;
// Points drawn from one lane before it counts as having none inside the border.
constexpr int kPicksPerLane = 100;
constexpr float kShoreClearance = 40;

/// Whether a chest there would lie by the shore, or where taps are meant for something else.
bool isTaken(Point spot) {
    GameLogic& logic = GameLogic::sharedLogic();
    for (const Ref<Buoy>& buoy : logic.getBuoys()) {
        if (buoy->boundingBox().containsPoint(spot)) return true;
    }
    for (const Ref<Tower>& tower : logic.getTowers()) {
        const Rect box = tower->boundingBox();
        if (CCRectInflate(box, box.size.width / 2, box.size.height / 2).containsPoint(spot)) return true;
    }
    if (const Mothership* ship = logic.getMothership()) {
        const Rect box = ship->boundingBox();
        if (CCRectInflate(box, box.size.width / 2, box.size.width / 2).containsPoint(spot)) return true;
    }
    return MapShared::circleIntersectsLandAreas(spot, kShoreClearance * typeDevice());
}

}  // namespace

bool TreasurePower::fireWithPosition(Point position) {
    RelicPower::fireWithPosition(position);
    // The power counts as fired even if no chest finds a spot: didFire() runs and the result is
    // true.
    invokePowerTreasureChest();
    return true;
}

void TreasurePower::stop() {
    // The list is swapped for an empty one first, so the loop walks a detached copy that holds the
    // chests, whatever their removal does to the shared list.
    for (const Ref<TreasureChest>& chest : std::exchange(GameLogic::sharedLogic().getCoinDrops(), {}))
        chest->removeFromParent();
}

void TreasurePower::invokePowerTreasureChest() {
    std::vector<Point> spots;
    for (int left = attribute("ChestAmount").asInt(); left > 0; --left) {
        const std::optional<Point> spot = addPowerTreasureWithPreviousPositions(spots);
        // One failed search ends the volley, since the next would face the same obstacles for up
        // to 1000 more lane picks. An amount of zero or less drops nothing.
        if (!spot) break;
        spots.push_back(*spot);
    }
    didFire();
}

std::optional<Point> TreasurePower::addPowerTreasureWithPreviousPositions(const std::vector<Point>& previous) {
    const std::optional<Point> spot = chooseSpot(previous);
    if (!spot) return std::nullopt;
    if (MapScene* scene = GameLogic::sharedLogic().getMapScene())
        scene->dropChestWithValue(attribute("ChestValue").asInt(), *spot, "PowerTreasureChest");
    SoundManager::playEffect("relic_treasure.mp3", SOUND_FX_GROUP::Events);
    return spot;
}

// Spots are drawn afresh on each call, so the result does not foretell where a later volley will
// land.
std::vector<Point> TreasurePower::chooseSpots() const {
    std::vector<Point> spots;
    for (int left = attribute("ChestAmount").asInt(); left > 0; --left) {
        const std::optional<Point> spot = chooseSpot(spots);
        if (!spot) break;
        spots.push_back(*spot);
    }
    return spots;
}

std::optional<Point> TreasurePower::chooseSpot(const std::vector<Point>& previous) const {
    const float chestDistance = distance("MinimumChestDistance");
    const float enemyDistance = distance("MinimumEnemyDistance");
    const Enemies& enemies = GameLogic::sharedLogic().getEnemies();
    // A lane without a point inside the border hands back nothing, which is no try: the rules give way only after
    // real spots were turned down.
    int tries = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const std::optional<Point> spot = randomMapPoint();
        if (!spot) continue;
        ++tries;
        if (isTaken(*spot)) continue;
        // A chest at exactly the minimum distance is far enough, and the same goes for enemies
        // below.
        const auto chestIsNear = [&](Point chest) { return chest.distance(*spot) < chestDistance; };
        const auto enemyIsNear = [&](const Enemy* enemy) {
            return enemy->getPosition().distance(*spot) < enemyDistance;
        };
        // Try 50 still keeps both distances, try 51 ignores enemies, and try 101 ignores the other
        // chests too. The isTaken() check above has no such limit.
        if ((tries > kTriesAwayFromChests || std::ranges::none_of(previous, chestIsNear)) &&
            (tries > kTriesAwayFromEnemies || std::ranges::none_of(enemies, enemyIsNear)))
            return spot;
    }
    return std::nullopt;
}

std::optional<Point> TreasurePower::randomMapPoint() const {
    const Paths& lanes = GameLogic::sharedLogic().getEnemyPaths();
    if (lanes.empty()) return std::nullopt;
    // The lane is drawn before the point, so a lane with many points is not favoured over one with
    // few.
    const std::vector<Point>& points = randomItem(lanes)->getSmoothPathCArray();
    const float border = distance("MinimumBorderDistance");
    const Size map = kMapSize * typeDevice();
    // The test for an empty lane has to come before randomItem(), which needs something to pick
    // from.
    for (int pick = 0; pick < kPicksPerLane && !points.empty(); ++pick) {
        const Point point = randomItem(points);
        // The limits themselves are excluded: with a border of 50 on a map 1024 wide, x must lie
        // between 50 and 974.
        if (point.x > border && point.x < map.width - border && point.y > border && point.y < map.height - border)
            return point;
    }
    return std::nullopt;
}

float TreasurePower::distance(std::string_view key) const {
    // Scaled first and cut afterwards: 75 at a device scale of 1.5 gives 112.5, hence 112.
    return std::trunc(static_cast<float>(attribute(key).asInt()) * typeDevice());
}

}  // namespace ombrelast

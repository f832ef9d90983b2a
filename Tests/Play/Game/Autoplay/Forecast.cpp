/*
 * Estimates how well a set of towers would cope with the next waves. The constructor walks the
 * wave list once, merging the enemies into threats by lane and class and cutting each lane they
 * use into short pieces. tollOf() then turns the time that a threat spends within a tower's range
 * into damage, and strain() sums up how much is left to do. Tolls hold one number for each threat,
 * in the order of threats_, so they mean nothing to another Forecast.
 */
#include "Tests/Play/Game/Autoplay/Forecast.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

/// Of the running wave and those after it.
constexpr float kWaveWeights[] = {1, 1, 0.5f, 0.2f};
/// What the ship's own guns deal to anything that passes.
constexpr float kTollWithoutTowers = 40;

}  // namespace

Forecast::Forecast(Stretch stretch) {
    const WaveManager& waves = WaveManager::shareManager();
    // Counts from 0, and stays 0 before the first wave. With wave 3 running it is 2, so elements
    // of waveNumber 2 weigh 1, those of 5 weigh 0.2, and later ones are left out.
    const int running = std::max(waves.currentWave(), 1) - 1;
    int ahead = 0;
    for (const WaveElement& element : waves.getWaveElementsArray()) {
        // A marker sets the wave for the elements that follow it, so the list has to be read in
        // order.
        if (element.isMarker()) ahead = element.waveNumber - running;
        if (element.laneType != LaneType::Normal || ahead < 0 || ahead >= std::ssize(kWaveWeights)) continue;
        expect(element.enemyName, element.lane, kWaveWeights[ahead]);
        if (!lanes_.contains(element.lane)) survey(element.lane, stretch);
    }
}

void Forecast::expect(const std::string& className, int lane, float weight) {
    const Value properties = Enemy::propertiesWithClassName(className);
    auto threat = std::ranges::find_if(
        threats_, [&](const Threat& each) { return each.lane == lane && each.className == className; });
    // insert() gives back the place of the new threat, which matters because the vector may have
    // moved its contents.
    if (threat == threats_.end()) {
        threat = threats_.insert(threat, {lane, className, Enemy::typeWithClassName(className) == EnemyType::Flying,
                                          properties["Speed"].asFloat() * typeDevice(), properties["Armour"].asFloat(),
                                          properties["MagicArmour"].asFloat()});
    }
    // Adds up over calls: two enemies of 100 hit points with weights 1 and 0.5 make 150.
    threat->hitPoints += properties["MaxHP"].asFloat() * weight;
}

void Forecast::survey(int lane, Stretch stretch) {
    const GameLogic& logic = GameLogic::sharedLogic();
    const Rect map({}, MapScene::kMapSize * typeDevice());
    std::vector<Piece>& pieces = lanes_[lane];
    // A teleport continues the lane on another path, so the walk follows it until a path that does
    // not teleport, or none.
    for (const PathFinder* path = logic.enemyPathForName(format("EnemyPath%02d", lane)); path;
         path = path->isTeleport ? logic.enemyPathForName(path->teleportedPath) : nullptr) {
        const std::vector<LinePoint>& points = path->getSmoothPath();
        for (size_t i = 1; i < points.size(); ++i) {
            const Point from = points[i - 1].position, to = points[i].position;
            const float left = points[i].distanceToMothership;
            // Pieces that end outside the map or the stretch are dropped, so no tower gets credit
            // for them.
            if (map.containsPoint(to) && left >= stretch.nearest && left <= stretch.farthest)
                pieces.push_back({from.lerp(to, 0.5f), from.distance(to)});
        }
    }
}

Forecast::Toll Forecast::tollOf(const Battery& battery) const {
    std::map<int, float> lengthInRange;
    for (const auto& [lane, pieces] : lanes_) {
        float& length = lengthInRange[lane];
        for (const Piece& piece : pieces) {
            if (isInRange(battery.position, battery.range, piece.middle)) length += piece.length;
        }
    }
    Toll toll;
    for (const Threat& threat : threats_) {
        // A length of 300 in range at a speed of 50 gives 6 seconds; at 20 damage a second that is
        // 120 before armour.
        const float seconds = threat.flying && !battery.hitsFliers ? 0 : lengthInRange[threat.lane] / threat.speed;
        toll.push_back(
            afterArmour(battery.damagePerSecond * seconds, battery.magic ? threat.magicArmour : threat.armour));
    }
    return toll;
}

// The constant keeps the divisor above zero where no tower reaches. With 400 hit points a toll of
// 0 gives 10, and a toll of 40 gives 5.
float Forecast::strain(const Toll& toll) const {
    float sum = 0;
    for (size_t i = 0; i < threats_.size(); ++i) sum += threats_[i].hitPoints / (toll[i] + kTollWithoutTowers);
    return sum;
}

}  // namespace ombrelast

#include "Classes/Model/Battle/ZOrderManager.h"

#include <array>
#include <cmath>
#include <optional>

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Effects/DeathAnimation.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

/// Something that a flagged node may overlap, measured once for the frame.
struct Obstacle {
    Rect box;
    float y;
    int z;
};

template <class Nodes>
void measure(const Nodes& nodes, std::vector<Obstacle>& obstacles) {
    for (const auto& node : nodes) obstacles.push_back({node->boundingBox(), node->getPositionY(), node->getZOrder()});
}

/// The enemies of the frame filed in columns by the left edge of their boxes, so that a flagged node looks only at
/// the columns that a box reaching it can start in. With a burning unit flagged for each unit on fire, scanning every
/// enemy for every flagged node would grow with the square of the fleet.
class EnemyColumns {
public:
    explicit EnemyColumns(std::span<const Obstacle> enemies) {
        std::array<int, kColumns + 1> starts{};
        for (const Obstacle& enemy : enemies) {
            // A box whose left edge is not a number touches nothing.
            if (std::isnan(enemy.box.minX())) continue;
            ++starts[columnOf(enemy.box.minX()) + 1];
            widest_ = std::max(widest_, enemy.box.maxX() - enemy.box.minX());
        }
        for (int column = 0; column < kColumns; ++column) starts[column + 1] += starts[column];
        starts_ = starts;
        filed_.resize(static_cast<std::size_t>(starts.back()));
        for (const Obstacle& enemy : enemies)
            if (!std::isnan(enemy.box.minX())) filed_[starts[columnOf(enemy.box.minX())]++] = enemy;
    }

    /// One above the highest enemy that overlaps the box, if any does.
    std::optional<int> zInFrontOf(const Rect& box) const {
        // A box that reaches the node starts at most its own width to the left of it; the margin covers rounding.
        const int first = columnOf(box.minX() - widest_ - kRoundingMargin);
        const auto from = filed_.begin() + starts_[first];
        const auto to = filed_.begin() + starts_[columnOf(box.maxX()) + 1];
        std::optional<int> z;
        for (auto enemy = from; enemy < to; ++enemy)
            if (enemy->box.intersectsRect(box) && (!z || enemy->z >= *z)) z = enemy->z + 1;
        return z;
    }

private:
    static constexpr int kColumns = 32;
    /// In points: far more than a float's rounding anywhere on the map.
    static constexpr float kRoundingMargin = 1;

    /// Whatever lies off the map belongs to the column at its edge.
    static int columnOf(float x) {
        const float column = x / (kMapSize.width * typeDevice()) * static_cast<float>(kColumns);
        return column > 0 ? static_cast<int>(std::min(column, static_cast<float>(kColumns - 1))) : 0;
    }

    std::vector<Obstacle> filed_;
    std::array<int, kColumns + 1> starts_{};
    float widest_ = 0;
};

void orderBehindTowersInfrontEnemies(Node& node, std::span<const Obstacle> towers, const EnemyColumns& enemies) {
    const Rect box = node.boundingBox();
    const float y = node.getPositionY();
    std::optional<int> z;
    for (const Obstacle& tower : towers)
        if (tower.y <= y && tower.box.intersectsRect(box) && (!z || tower.z <= *z)) z = tower.z - 1;
    if (!z) z = enemies.zInFrontOf(box);
    if (z) node.setZOrder(*z);
}

}  // namespace

ZOrderManager& ZOrderManager::sharedManager() {
    static ZOrderManager manager;
    return manager;
}

void ZOrderManager::addFlaggedObject(Node* node, ZOrderRule rule) {
    flagged_.push_back({node, rule});
}

void ZOrderManager::removeFlaggedObject(const Node* node) {
    const auto latest = std::find_if(flagged_.rbegin(), flagged_.rend(),
                                     [&](const ZOrderTargetPair& pair) { return pair.targetNode == node; });
    if (latest != flagged_.rend()) flagged_.erase(std::next(latest).base());
}

void ZOrderManager::updateZOrder() {
    std::erase_if(flagged_, [](const ZOrderTargetPair& pair) { return !pair.targetNode; });
    if (!flagged_.empty()) {
        std::vector<Obstacle> towers, enemies;
        measure(GameLogic::sharedLogic().getTowers(), towers);
        measure(GameLogic::sharedLogic().getEnemies(), enemies);
        measure(DeathAnimation::deathAnimations(), enemies);
        const EnemyColumns columns(enemies);
        for (const auto& [node, rule] : flagged_)
            if (rule == ZOrderRule::BehindTowersInfrontEnemies) orderBehindTowersInfrontEnemies(*node, towers, columns);
    }
    updateEnemyZOrder();
}

void ZOrderManager::updateEnemyZOrder() {
    for (const Ref<Enemy>& enemy : GameLogic::sharedLogic().getEnemies()) enemy->setZOrder(enemy->getZOrder());
}

}  // namespace ombrelast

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

/// The enemies of the frame filed in cells of the map by the bottom left corner of their boxes, so that a flagged node
/// looks only at the cells that a box reaching it can start in. With a burning unit flagged for each unit on fire,
/// scanning every enemy for every flagged node would grow with the square of the fleet.
class EnemyCells {
public:
    explicit EnemyCells(std::span<const Obstacle> enemies) {
        std::array<int, kCells + 1> starts{};
        for (const Obstacle& enemy : enemies) {
            if (!fileable(enemy)) continue;
            ++starts[cellOf(enemy) + 1];
            widest_ = std::max(widest_, enemy.box.maxX() - enemy.box.minX());
            tallest_ = std::max(tallest_, enemy.box.maxY() - enemy.box.minY());
        }
        for (int cell = 0; cell < kCells; ++cell) starts[cell + 1] += starts[cell];
        starts_ = starts;
        filed_.resize(static_cast<std::size_t>(starts.back()));
        for (const Obstacle& enemy : enemies)
            if (fileable(enemy)) filed_[starts[cellOf(enemy)]++] = enemy;
    }

    /// One above the highest enemy that overlaps the box, if any does.
    std::optional<int> zInFrontOf(const Rect& box) const {
        // A box that reaches the node starts at most its own size to the left of it or below it; the margin covers
        // rounding. Along a row of the grid, the cells between two columns lie side by side.
        const int firstColumn = columnOf(box.minX() - widest_ - kRoundingMargin);
        const int lastColumn = columnOf(box.maxX());
        const int lastRow = rowOf(box.maxY());
        std::optional<int> z;
        for (int row = rowOf(box.minY() - tallest_ - kRoundingMargin); row <= lastRow; ++row) {
            const auto from = filed_.begin() + starts_[row * kColumns + firstColumn];
            const auto to = filed_.begin() + starts_[row * kColumns + lastColumn + 1];
            for (auto enemy = from; enemy < to; ++enemy)
                if (enemy->box.intersectsRect(box) && (!z || enemy->z >= *z)) z = enemy->z + 1;
        }
        return z;
    }

private:
    static constexpr int kColumns = 32;
    static constexpr int kRows = 24;
    static constexpr int kCells = kColumns * kRows;
    /// In points: far more than a float's rounding anywhere on the map.
    static constexpr float kRoundingMargin = 1;

    /// A box whose left or bottom edge is not a number touches nothing.
    static bool fileable(const Obstacle& enemy) {
        return !std::isnan(enemy.box.minX()) && !std::isnan(enemy.box.minY());
    }

    /// Whatever lies off the map belongs to the cells at its edge.
    static int slotOf(float coordinate, float extent, int slots) {
        const float slot = coordinate / (extent * typeDevice()) * static_cast<float>(slots);
        return slot > 0 ? static_cast<int>(std::min(slot, static_cast<float>(slots - 1))) : 0;
    }
    static int columnOf(float x) { return slotOf(x, kMapSize.width, kColumns); }
    static int rowOf(float y) { return slotOf(y, kMapSize.height, kRows); }
    static int cellOf(const Obstacle& enemy) { return rowOf(enemy.box.minY()) * kColumns + columnOf(enemy.box.minX()); }

    std::vector<Obstacle> filed_;
    std::array<int, kCells + 1> starts_{};
    float widest_ = 0;
    float tallest_ = 0;
};

void orderBehindTowersInfrontEnemies(Node& node, std::span<const Obstacle> towers, const EnemyCells& enemies) {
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
        const EnemyCells cells(enemies);
        for (const auto& [node, rule] : flagged_)
            if (rule == ZOrderRule::BehindTowersInfrontEnemies) orderBehindTowersInfrontEnemies(*node, towers, cells);
    }
    updateEnemyZOrder();
}

void ZOrderManager::updateEnemyZOrder() {
    for (const Ref<Enemy>& enemy : GameLogic::sharedLogic().getEnemies()) enemy->setZOrder(enemy->getZOrder());
}

}  // namespace ombrelast

#include "Classes/Model/Battle/ZOrderManager.h"

#include <optional>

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

void orderBehindTowersInfrontEnemies(Node& node, std::span<const Obstacle> towers, std::span<const Obstacle> enemies) {
    const Rect box = node.boundingBox();
    const float y = node.getPositionY();
    std::optional<int> z;
    for (const Obstacle& tower : towers)
        if (tower.y <= y && tower.box.intersectsRect(box) && (!z || tower.z <= *z)) z = tower.z - 1;
    if (z) return node.setZOrder(*z);
    for (const Obstacle& enemy : enemies)
        if (enemy.box.intersectsRect(box) && (!z || enemy.z >= *z)) z = enemy.z + 1;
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
        for (const auto& [node, rule] : flagged_)
            if (rule == ZOrderRule::BehindTowersInfrontEnemies) orderBehindTowersInfrontEnemies(*node, towers, enemies);
    }
    updateEnemyZOrder();
}

void ZOrderManager::updateEnemyZOrder() {
    for (const Ref<Enemy>& enemy : GameLogic::sharedLogic().getEnemies()) enemy->setZOrder(enemy->getZOrder());
}

}  // namespace ombrelast

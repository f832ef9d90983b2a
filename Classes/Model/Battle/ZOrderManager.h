#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

enum class ZOrderRule {
    None,
    /// Behind the towers that overlap the node and stand in front of it; failing that, in front of the enemies that
    /// overlap it.
    BehindTowersInfrontEnemies,
};

/// Keeps explosions, splashes and shots in a sensible drawing order against the towers and enemies that they overlap.
/// Such a node flags itself when it is put on the map.
class ZOrderManager {
public:
    struct ZOrderTargetPair {
        Weak<Node> targetNode;
        ZOrderRule ruleType;
    };

    static ZOrderManager& sharedManager();

    /// The flag goes with the node, if it is not removed before.
    void addFlaggedObject(Node* node, ZOrderRule rule = ZOrderRule::BehindTowersInfrontEnemies);
    /// Undoes the node's latest flag.
    void removeFlaggedObject(const Node* node);
    const std::vector<ZOrderTargetPair>& getFlaggedObjects() const { return flagged_; }
    void reset() { flagged_.clear(); }

    /// Once for each drawn frame: orders the flagged nodes, then `updateEnemyZOrder`.
    void updateZOrder();
    /// Puts every enemy's shadow just below it.
    void updateEnemyZOrder();

private:
    std::vector<ZOrderTargetPair> flagged_;
};

}  // namespace ombrelast

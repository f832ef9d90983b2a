#pragma once

#include "Classes/Model/Triggers/AuraTriggers.h"

namespace ombrelast {

/// Stops the ships that touch a node, such as a rock. Each ship that it stops gets a trigger of its own, so a queue
/// grows back along the lane; ending a trigger frees the queue behind it. Every ship that comes in brakes the zone by a
/// full stop more, as long as the trigger lasts.
class EnemyCollisionTrigger : public Trigger, public RangedTriggerDelegateProtocol {
public:
    /// Becomes a child of `node`. The range is `rangeFactor` times the node's unscaled width, around its position plus
    /// `offset`.
    static Ref<EnemyCollisionTrigger> create(Node& node, float rangeFactor, Point offset = {});
    /// Ends those that follow the node, so that it holds nobody back.
    static void destroyAllOn(Node& node);

    Node* getTriggerPositionNode() const { return node_; }
    void destroyTrigger() override;

    float triggerRange(Trigger& trigger) override;
    Point triggerPosition(Trigger& trigger) override;
    EnemyTypeMask affectedEnemyTypesForTrigger(Trigger&) override { return EnemyTypeMask::surfaceOnly(); }

protected:
    void enemyEnter(Enemy& enemy) override;

private:
    Weak<Node> node_;
    float rangeFactor_ = 0;
    Point offset_;
    Ref<SpeedModificationTrigger> brake_;
    std::vector<Weak<Trigger>> chained_;
};

}  // namespace ombrelast

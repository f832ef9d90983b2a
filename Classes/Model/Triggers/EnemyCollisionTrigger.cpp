#include "Classes/Model/Triggers/EnemyCollisionTrigger.h"

#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Triggers/AuraTriggers.h"
#include "Classes/Model/Triggers/TriggerManager.h"

namespace ombrelast {
namespace {

constexpr float kFullStop = -1;

}  // namespace

Ref<EnemyCollisionTrigger> EnemyCollisionTrigger::create(Node& node, float rangeFactor, Point offset) {
    auto trigger = make<EnemyCollisionTrigger>();
    trigger->node_ = &node;
    trigger->rangeFactor_ = rangeFactor;
    trigger->offset_ = offset;
    trigger->initKind("EnemyCollisionTrigger", *trigger);
    node.addChild(trigger);
    return trigger;
}

void EnemyCollisionTrigger::destroyAllOn(Node& node) {
    for (const Ref<Node>& child : std::vector(node.getChildren()))
        if (as<EnemyCollisionTrigger>(child)) child->removeFromParent();
}

void EnemyCollisionTrigger::destroyTrigger() {
    if (brake_) brake_->destroyTrigger();
    for (const Weak<Trigger>& link : std::exchange(chained_, {}))
        if (link) link->destroyTrigger();
    Trigger::destroyTrigger();
}

float EnemyCollisionTrigger::triggerRange(Trigger& /*trigger*/) {
    return node_ ? rangeFactor_ * node_->getContentSize().width : 0;
}

Point EnemyCollisionTrigger::triggerPosition(Trigger& /*trigger*/) {
    return node_ ? node_->getPosition() + offset_ : offset_;
}

void EnemyCollisionTrigger::enemyEnter(Enemy& enemy) {
    if (TriggerManager::sharedTriggerManager().isEnemy(enemy, getClassName())) return;
    if (!enemy.getFollowingPath() || enemy.isFlying()) return;
    // Every ship that comes in adds a full stop to the zone's one brake, for as long as the zone stands, so that the
    // brakes on a queue outweigh any current or gust that drives it.
    if (brake_) {
        brake_->addToSpeedModifier(kFullStop);
    } else {
        brake_ = SpeedModificationTrigger::create(*this, kFullStop);
        brake_->setStackingAllowed(true);
    }
    chained_.push_back(create(enemy, rangeFactor_));
}

}  // namespace ombrelast

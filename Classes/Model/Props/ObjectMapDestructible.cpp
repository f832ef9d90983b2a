#include "Classes/Model/Props/ObjectMapDestructible.h"

namespace ombrelast {
namespace {

constexpr int kHealthBarZ = 100;

}  // namespace

bool ObjectMapDestructible::initDestructibleObjectWithHealth(float health) {
    health_ = maxHP_ = health;
    return true;
}

void ObjectMapDestructible::modifyHP(float delta, EnemyDamagerProtocol*) {
    health_ = std::max(std::min(health_ + delta, maxHP_), 0.0f);
    if (health_ == 0) destroyDestructibleObject();
    updateHealthBar();
}

void ObjectMapDestructible::addHealthBar() {
    healthBar_ = HealthBar::createHealthBarWithPosition(sprite_->getContentSize().at(0.5f, 0.5f));
    if (healthBar_) sprite_->addChild(healthBar_, kHealthBarZ);
}

void ObjectMapDestructible::removeHealthBar() {
    if (healthBar_) healthBar_->removeFromParent();
    healthBar_ = nullptr;
}

void ObjectMapDestructible::updateHealthBar() {
    if (healthBar_ && maxHP_ > 0) healthBar_->updateHealtBarWithFloat(health_ / maxHP_);
}

}  // namespace ombrelast

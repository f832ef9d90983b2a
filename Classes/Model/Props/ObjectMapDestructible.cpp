/*
 * Applies damage and healing to a map object's hit points and shows the share that is left on a
 * bar hung on its sprite.
 */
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
    health_ += delta;
    if (health_ <= 0) {
        health_ = 0;
        destroyDestructibleObject();
    } else if (health_ > maxHP_) {
        health_ = maxHP_;
    }
    // The clamp has to come before the bar is drawn: with a maximum of 50, health 10 and a delta
    // of -30 leave 0, not -20, and so a share of 0.
    updateHealthBar();
}

void ObjectMapDestructible::addHealthBar() {
    const Ref<HealthBar> bar = HealthBar::createHealthBarWithPosition(sprite_->getContentSize().at(0.5f, 0.5f));
    if (!bar) return;
    sprite_->addChild(bar, kHealthBarZ);
    healthBar_ = bar.get();
}

void ObjectMapDestructible::removeHealthBar() {
    if (healthBar_) healthBar_->removeFromParent();
    healthBar_ = nullptr;
}

void ObjectMapDestructible::updateHealthBar() {
    if (healthBar_ && maxHP_ > 0) healthBar_->updateHealtBarWithFloat(health_ / maxHP_);
}

}  // namespace ombrelast

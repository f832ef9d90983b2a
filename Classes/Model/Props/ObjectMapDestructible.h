#pragma once

#include "Classes/Model/Enemies/Effects/HealthBar.h"

namespace ombrelast {

class EnemyDamagerProtocol;

/// Something on the map that the ship's shells can break. The node itself is never in the scene: the player sees its
/// sprite, and that runs its actions.
class ObjectMapDestructible : public Node {
public:
    virtual bool initDestructibleObjectWithHealth(float health);
    /// Damage is negative.
    virtual void modifyHP(float delta, EnemyDamagerProtocol* damager);
    /// The player has started the first wave.
    virtual void mapStarted() {}
    /// Comes with every hit that leaves no hit points.
    virtual void destroyDestructibleObject() {}
    virtual void resetDestructibleObject() {}

    RSAnimatedSprite* getSprite() const { return sprite_; }
    void setSprite(RSAnimatedSprite* sprite) { sprite_ = sprite; }
    float getHealth() const { return health_; }
    void setHealth(float health) { health_ = health; }
    float getMaxHP() const { return maxHP_; }
    void setMaxHP(float maxHP) { maxHP_ = maxHP; }
    /// Null once it is removed.
    HealthBar* getHealthBar() const { return healthBar_.get(); }

protected:
    void addHealthBar();
    void removeHealthBar();
    void updateHealthBar();

private:
    Ref<RSAnimatedSprite> sprite_;
    Weak<HealthBar> healthBar_;  // the sprite's child
    float health_ = 0;
    float maxHP_ = 0;
};

}  // namespace ombrelast

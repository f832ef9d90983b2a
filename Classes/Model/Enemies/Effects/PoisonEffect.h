#pragma once

#include "Classes/Model/Enemies/EnemyProtocols.h"
#include "Classes/Prelude.h"

namespace ombrelast {

class Enemy;

/// The bubbles over a poisoned unit, which also deal the poison's damage.
class PoisonEffect : public ParticleSystem, public EnemyDamagerProtocol {
public:
    /// `attributes` holds "damage" (a range), "interval" and "duration" (seconds).
    bool initWithEnemy(Enemy& enemy, const Value& attributes);
    /// Makes the poison end that many seconds from now. Its damage keeps its rhythm.
    void endAfter(float seconds);

    Enemy* getEnemy() const { return enemy_; }
    const std::string& getDamageRange() const { return damageRange_; }
    float getInterval() const { return interval_; }
    float getEffectDuration() const { return duration_; }

    bool applyHexWhenAttacking() const override { return true; }

private:
    void damageEnemy();
    void removeEffect();

    Weak<Enemy> enemy_;  // the last bubbles outlive it
    std::string damageRange_;
    float interval_ = 0;
    float duration_ = 0;
};

}  // namespace ombrelast

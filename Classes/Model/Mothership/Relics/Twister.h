#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Model/Triggers/TriggerProtocols.h"

namespace ombrelast {

class TwisterPower;

/// A whirlwind that the player steers by tilting the device, with the view following it. It hurts every unit that it
/// touches and flings it back along its lane.
class Twister : public RSAnimatedSprite, public EnemyInRangeTriggerDelegateProtocol, public AccelerometerDelegate {
public:
    /// Of the action that a unit runs while it is being flung.
    static constexpr int kFlingTag = 101;

    bool initWithPosition(Point position, TwisterPower& power);
    /// Leaves the map at once.
    void vanish();
    /// As far as the map's edges allow.
    void centreView(bool animated) const;

    TwisterPower* getPower() const { return power_; }
    /// Steering is switched off while the game is paused.
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    void setAccelerometerEnabled(bool enabled);
    void setAccelerometerInterval(float seconds);
    void didAccelerate(const Acceleration& reading) override;

    float triggerRange(Trigger&) override;
    Point triggerPosition(Trigger&) override { return getPosition(); }
    void enemyInRange(Enemy& enemy) override;
    Node* getChildsProtocol() override { return this; }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

private:
    Ref<RSAnimatedSprite> addSmoke(const std::string& sheet);
    void updateSmokeWithWater(bool inWater);
    void scheduleRandomAnimation();
    void doRandomAnimation();
    void damageEnemy(Enemy& enemy);
    void end();

    Weak<TwisterPower> power_;
    Ref<Trigger> trigger_;
    Ref<RSAnimatedSprite> waterSmoke_, landSmoke_;
    Point tiltBaseline_;  // how the player held the device at first
    float frameTime_ = 0;
    bool inWater_ = true;
    bool ending_ = false;
    bool accelerometerEnabled_ = true;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Model/Triggers/TriggerProtocols.h"

namespace ombrelast {

// What shots leave where they end. Each plays once and removes itself. Unless it says otherwise, the caller places it
// and adds it to the map; an `init` function answers false when the sheet is missing.

class Enemy;

/// An explosion on a ship or on land, or a splash.
class CannonDetonation : public RSAnimatedSprite, public RangedTriggerDelegateProtocol {
public:
    static Ref<CannonDetonation> createWithHitEnemy(bool onLand, bool withShockwave = false, float damage = 0,
                                                    float force = 0);
    bool initWithHitEnemy(bool onLand, bool withShockwave = false, float damage = 0, float force = 0);

    float triggerRange(Trigger& trigger) override;
    Point triggerPosition(Trigger&) override { return getPosition(); }
    Node* getChildsProtocol() override { return this; }

protected:
    virtual std::string detonationSoundLand() const { return "cannon_explode.mp3"; }
    virtual std::string detonationSoundWater() const { return "cannon_water_explode.mp3"; }
    /// The picture and the sound alone.
    bool initBlast(bool onLand);
};

/// On a tower it is drawn in front.
class StunCannonDetonation : public CannonDetonation {
public:
    bool initWithHitTower(bool hitTower, bool onLand);
};

class HellfireDetonation : public CannonDetonation {
public:
    /// It looks the same on land and water.
    bool initWithHitEnemy(bool onLand);
};

/// A cannon ball's blast with a whirl behind it.
class MeteorDetonation : public CannonDetonation {
public:
    bool initWithHitEnemy(bool onLand);
    void setPosition(Point position) override;

private:
    Weak<RSAnimatedSprite> vortex_;
};

/// A spark, which adds itself to the unit.
class CannonElectricDetonation : public RSAnimatedSprite {
public:
    bool initWithHitEnemy(Enemy& enemy);
};

class StickyPuffDetonation : public RSAnimatedSprite {
public:
    bool initWithHitEnemy(bool onEnemy);
};

class StickyPuffBarrelDetonation : public RSAnimatedSprite {
public:
    bool init();
};

}  // namespace ombrelast

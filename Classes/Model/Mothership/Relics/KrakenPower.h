#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Model/Mothership/RelicPower.h"
#include "Classes/Model/Triggers/TriggerProtocols.h"

namespace ombrelast {

class Kraken;

/// Summons the kraken on the lane near the tap. It kills what it grabs, and takes a share of a boss's health.
class KrakenPower : public RelicPower {
public:
    std::string description() const override { return "KrakenPower"; }
    bool fireWithPosition(Point position) override;
    void invokeKrakenWithPosition(Point position);

    /// In points.
    int grabRadius() const;
    /// In percent of the boss's full health.
    float damageToBoss() const { return static_cast<float>(attribute("DamageToBoss").asInt()); }
    /// The latest one, while it lasts.
    Kraken* getKraken() const { return kraken_; }

private:
    Weak<Kraken> kraken_;
};

/// The whirlpool, around which four tentacles rise.
class Kraken : public RSAnimatedSprite, public RangedTriggerDelegateProtocol {
public:
    bool initWithPosition(Point position, const KrakenPower& power);

    float triggerRange(Trigger&) override { return grabRadius_; }
    Point triggerPosition(Trigger&) override { return getPosition(); }
    Node* getChildsProtocol() override { return this; }

private:
    void addTentacles();
    void grab();

    float grabRadius_ = 0;
    float damageToBoss_ = 0;
};

/// Strikes once towards the whirlpool, and goes.
class KrakenTentacle : public RSAnimatedSprite {
public:
    /// Where it stands, seen from the whirlpool.
    enum class Orientation { UpRight = 1, DownRight = 2, UpLeft = 3, DownLeft = 4 };

    bool initWithOrientation(Orientation orientation, Point position);
};

}  // namespace ombrelast

#pragma once

// Each booster bought before a level puts a bird on the mothership's yard. They are decoration: the scene applies the
// boosters' effects.

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class Mothership;

class Bird : public RSAnimatedSprite {
public:
    /// Null for a name that is no booster's.
    static Ref<Bird> createForBooster(std::string_view name, const Mothership& ship);

    /// Starts the cycle of idle animations.
    virtual void playIdle() = 0;
    /// The perch, in points from the ship's position.
    Point positionOnShip() const;
    /// Seconds for which it stays startled.
    float jumpDelay() const { return jumpDelay_; }
    /// The ship has fired a salvo.
    void shipFired();

protected:
    Bird(std::string sheet, Point perch, float jumpDelay)
        : sheet_(std::move(sheet)), perch_(perch), jumpDelay_(jumpDelay) {}

    /// Null when its sheet cannot be loaded.
    template <class Kind>
    static Ref<Kind> createOnShip(const Mothership& ship);

    virtual void addAnimations() = 0;
    /// Loops "idle1" for about two seconds.
    void playIdle1(Callback next);

private:
    void placeOn(const Mothership& ship);

    std::string sheet_;
    Point perch_;
    float jumpDelay_;
};

template <class Kind>
Ref<Kind> Bird::createOnShip(const Mothership& ship) {
    Ref<Kind> bird = make<Kind>();
    Bird& base = *bird;
    if (!base.initWithPlist(base.sheet_)) return nullptr;
    base.placeOn(ship);
    base.addAnimations();
    base.playIdle();
    return bird;
}

/// The toucan, who brings coins.
class BirdMoney : public Bird {
public:
    BirdMoney() : Bird("bird_money.plist", {10, 139}, 0.2f) {}
    static Ref<BirdMoney> createWithMotherShip(const Mothership& ship) { return createOnShip<BirdMoney>(ship); }
    void playIdle() override;

private:
    void addAnimations() override;
};

/// The love bird, who brings lives.
class BirdHeart : public Bird {
public:
    BirdHeart() : Bird("bird_heart.plist", {30, 134}, 0.3f) {}
    static Ref<BirdHeart> createWithMotherShip(const Mothership& ship) { return createOnShip<BirdHeart>(ship); }
    void playIdle() override;

private:
    void addAnimations() override;
};

/// The parrot, who hurries the gunners.
class BirdCannon : public Bird {
public:
    BirdCannon() : Bird("bird_cannon.plist", {-5, 138}, 0.1f) {}
    static Ref<BirdCannon> createWithMotherShip(const Mothership& ship) { return createOnShip<BirdCannon>(ship); }
    void playIdle() override;

private:
    void addAnimations() override;
};

}  // namespace ombrelast

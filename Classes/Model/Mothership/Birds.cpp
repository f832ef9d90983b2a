/*
 * Seats a bird on the ship for each known booster name and keeps it moving through chained
 * animations. Each kind registers its own frames and then starts playIdle, where the end of one
 * animation starts the next until the cycle comes round again. A salvo breaks in through
 * shipFired, which plays the startled frames and returns to playIdle.
 */
#include "Classes/Model/Mothership/Birds.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Mothership/Mothership.h"

namespace ombrelast {
namespace {

constexpr float kFrameSeconds = 0.2f;
constexpr float kFirstIdleSeconds = 2;

}  // namespace

Ref<Bird> Bird::createForBooster(std::string_view name, const Mothership& ship) {
    if (name == "toucan") return BirdMoney::createWithMotherShip(ship);
    if (name == "love_bird") return BirdHeart::createWithMotherShip(ship);
    if (name == "parrot") return BirdCannon::createWithMotherShip(ship);
    return nullptr;
}

void Bird::placeOn(const Mothership& ship) {
    setPosition(ship.getPosition() + positionOnShip());
}

Point Bird::positionOnShip() const {
    return perch_ * typeDevice();
}

void Bird::shipFired() {
    animateByName("action", 1, jumpDelay_, false, [this] { playIdle(); });
}

void Bird::playIdle1(Callback next) {
    const float seconds = animationDurationForName("idle1");
    // Rounds down after adding one, so there is at least one loop: 1.2 s gives 2 loops and 0.8 s
    // gives 3, both 2.4 s. Without a duration there is no division by zero, but `next` is not
    // called either.
    if (seconds > 0) animateByName("idle1", static_cast<int>(kFirstIdleSeconds / seconds + 1), std::move(next));
}

void BirdMoney::addAnimations() {
    addAnimationWithName("idle", 0.25f, "1-4");
    addAnimationWithName("action", kFrameSeconds, "5-6");
}

void BirdMoney::playIdle() {
    animateByName("idle");
}

void BirdHeart::addAnimations() {
    addAnimationWithName("idle1", kFrameSeconds, "1-6");
    addAnimationWithName("idle2", "7-9");
    addAnimationWithName("action", kFrameSeconds, "10-11");
}

void BirdHeart::playIdle() {
    playIdle1([this] { animateByName("idle2", 1, [this] { playIdle(); }); });
}

void BirdCannon::addAnimations() {
    addAnimationWithName("idle1", kFrameSeconds, "1-4");
    addAnimationWithName("idle2a", kFrameSeconds, "5-7");
    // A single frame, held for two seconds.
    addAnimationWithName("idle2b", 2.0f, "7-7");
    addAnimationWithName("idle2c", kFrameSeconds, "7-9");
    addAnimationWithName("action", kFrameSeconds, "10-11");
}

void BirdCannon::playIdle() {
    // Built last step first, since each lambda keeps a copy of the one that follows it; these
    // locals are gone when the callbacks run.
    const auto lowerSpyglass = [this] { animateByName("idle2c", 1, [this] { playIdle(); }); };
    const auto gaze = [this, lowerSpyglass] { animateByName("idle2b", 1, lowerSpyglass); };
    playIdle1([this, gaze] { animateByName("idle2a", 1, gaze); });
}

}  // namespace ombrelast

/*
 * Builds the buoy sprite with its water as a child sprite, both from one basename, and snaps its
 * position to whole points.
 */
#include "Classes/Model/Towers/Buoy.h"

#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {

namespace {

constexpr const char* kBasename = "strategic_point";

}  // namespace

bool BuoyWater::init() {
    // Answers true even without frames, which merely leaves it without an animation; `initBuoy`
    // has by then loaded the same basename itself.
    if (initWithBasename(kBasename)) addAnimationWithName("buoy_water", 0.12f, "5-8");
    return true;
}

Ref<Buoy> Buoy::create() {
    Ref<Buoy> buoy = make<Buoy>();
    return buoy->initBuoy() ? buoy : nullptr;
}

bool Buoy::initBuoy() {
    if (!initWithBasename(kBasename)) return false;
    setAnchorPoint({0.48f, 0.37f});
    addAnimationWithName("idle", 0.16f, "1-4");
    animateRandomStartByName("idle");

    const Ref<BuoyWater> water = makeWithInit<BuoyWater>();
    water->animateByName("buoy_water");
    water->setPosition(getContentSize().center());
    // The water's order is one below the buoy's own: 0 gives -1, and a negative child order draws
    // behind the parent.
    addChild(water, getZOrder() - 1);
    return true;
}

void Buoy::setPositionBuoy(Point position) {
    setPosition(roundedToWholePoints(position));
}

}  // namespace ombrelast

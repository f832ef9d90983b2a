// Choosing the ace, and raising it in a running level.

#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/HeroPlane/Weapons/BambooMine.h"
#include "Classes/Model/HeroPlane/Weapons/PlaneOrdnance.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Tests/Play/Game/RunningLevel.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

HeroPlane* runningAce() {
    if (!runningLevel()) return nullptr;
    const auto& planes = GameLogic::sharedLogic().getHeroPlanes();
    return planes.empty() ? nullptr : planes.back().get();
}

/// Unlocks the aces and equips the one with that number, for the next level.
const Command kAce("profile ace", [](Driver&, Line& line) {
    const int id = static_cast<int>(line.number());
    if (HeroPlane::heroStringFromID(id).empty()) failCommand("there is no such ace");
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.unlockHeroes();
    profile.setEquippedHero(id);
});

/// Raises the ace of the running level to that level at once, counted from 1; at most to its last.
const Command kRaiseAce("ace-level", [](Driver&, Line& line) {
    HeroPlane* plane = runningAce();
    if (!plane) failCommand("no ace flies in this level");
    const int wanted = static_cast<int>(line.number()) - 1;
    while (plane->getLevel() < wanted && plane->getLevel() + 1 < plane->getMaxLevels()) plane->levelUp();
});

/// Counts from 1, as its button shows.
const Field kAceLevel("aceLevel", [](Driver&) {
    const HeroPlane* plane = runningAce();
    return plane ? FieldValue(plane->getLevel() + 1) : FieldValue();
});

/// 0 waiting, 1 on a run with the guns silent, 2 strafing.
const Field kAceState("aceState", [](Driver&) {
    const HeroPlane* plane = runningAce();
    return plane ? FieldValue(static_cast<int>(plane->getHeroPlaneState())) : FieldValue();
});

/// The way it last faced, "N" to "NW"; "none" before its first run.
const Field kAceHeading("aceHeading", [](Driver&) {
    constexpr const char* kHeadings[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "none"};
    const HeroPlane* plane = runningAce();
    return plane ? FieldValue(kHeadings[static_cast<int>(plane->getLastDirectionAnimated())]) : FieldValue();
});

/// Where the ace is seen, in window pixels from the top left, as "X Y".
const Field kAcePlace("acePlace", [](Driver&) {
    const HeroPlane* plane = runningAce();
    if (!plane || !plane->getParent()) return FieldValue();
    const Point seen = View::shared().designToSurface(plane->getParent()->convertToWorldSpace(plane->getPosition()));
    return FieldValue(format("%.0f %.0f", seen.x, seen.y));
});

/// The bombs, mines, rockets and drums on the map.
const Field kAceOrdnance("aceOrdnance", [](Driver&) {
    const Layer* battle = runningLevel() ? GameLogic::sharedLogic().getSpriteBatchNode() : nullptr;
    if (!battle) return FieldValue();
    int count = 0;
    for (Node* node : battle->getChildren())
        count += as<PlaneOrdnance>(node) || as<BambooMine>(node) || as<OilDropProjectile>(node) ? 1 : 0;
    return FieldValue(count);
});

}  // namespace
}  // namespace ombrelast

#pragma once

#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/HeroPlane/Weapons/HeroPlaneWeapon.h"
#include "Tests/Classes/Scenes/InGameScene/Hud/HudTest.h"

namespace ombrelast {

/// The sixth level, with a hero.
class HeroTest : public HudTest {
protected:
    void openWithHero(int id, GamedDifficulty difficulty = GamedDifficulty::Easy) {
        profile().setEquippedHero(id);
        openLevel(6, difficulty);
    }

    static HeroPlane& plane() { return *logic().getHeroPlanes().at(0); }
    static bool planeIs(HeroPlaneState state) { return plane().getHeroPlaneState() == state; }
    static void raiseToTopLevel() {
        while (plane().getLevel() + 1 < plane().getMaxLevels()) plane().levelUp();
    }

    /// Changes a key in every row of the plane's "Levels".
    static void setInEveryLevel(const char* key, const Value& value) {
        Value properties = plane().getPropertyDictionary();
        for (int row = 0; row < plane().getMaxLevels(); ++row) properties.edit("Levels").edit(row).set(key, value);
        plane().setPropertyDictionary(properties);
        plane().setupForCurrentLevel();
    }

    /// A unit that stays where it is put, cannot be sunk, and has that armour.
    static Ref<Enemy> placeUnit(const std::string& className, Point place, float armour = 0) {
        Ref<Enemy> unit = spawnEnemy(className, 0);
        unit->stopFollowingPath();
        Value properties = unit->getPropertyDictionary();
        properties.set("MaxHP", 1000000);
        properties.set("Armour", armour);
        unit->setPropertyDictionary(properties);
        unit->setHP(unit->getMaxHP());
        unit->setPosition(place);
        return unit;
    }
    static float lost(const Enemy& unit) { return unit.getMaxHP() - unit.HP(); }
    /// Far from the units that a test places, so that the plane starts no run of its own.
    static void markerAside() { plane().setInfluenceCentrePoint({100, 100}); }

    /// A ship that lies still in the middle of a lane, under the marker, and cannot be sunk.
    static Ref<Enemy> anchorTarget(int pointsAhead = 0) {
        const int middle = logic().getEnemyPaths()[0]->getSmoothPointCount() / 2;
        Ref<Enemy> target = spawnEnemy("RaftEnemy", 0, middle + pointsAhead);
        target->stopFollowingPath();
        Value properties = target->getPropertyDictionary();
        properties.set("MaxHP", 1000000);
        target->setPropertyDictionary(properties);
        target->setHP(target->getMaxHP());
        plane().setInfluenceCentrePoint(target->getPosition());
        return target;
    }
};

}  // namespace ombrelast

/*
 * Gives tower tests a battle with a referee clock hooked into its logic, and enemies tough enough
 * to measure damage on. A tower goes into both the scene and the logic's list when built, and
 * leaves both when sold. Damage is read as health lost from a fixed start, so a unit has to be
 * toughened before it is measured.
 */
#pragma once

#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Projectiles/Projectile.h"
#include "Classes/Model/Towers/Tower.h"
#include "Tests/Classes/Model/Enemies/EnemyTest.h"

namespace ombrelast {

/// A battle with a running clock, for towers and what they shoot at.
class TowerTest : public EnemyTest {
protected:
    static constexpr float kHulkHP = 10000;
    static constexpr Point kSpot{500, 380};

    struct Timekeeper : TimedReferee {
        // Ten seconds lie between this start and the last shot time of 0 that build() sets.
        Timekeeper() { seconds = 10; }
        void criticalDamageAt(Point) override { ++criticalHits; }

        int criticalHits = 0;
    };

    TowerTest() {
        clock_->scheduleUpdate(-1);
        logic_.setDelegate(clock_);
    }

    /// Ready to shoot at once.
    Ref<Tower> build(const std::string& className, int level = 1, Point position = kSpot) {
        Ref<Tower> tower = Tower::createTowerWithName(className);
        tower->setPosition(position);
        field_->addChild(tower);
        logic_.getTowers().push_back(tower);
        // Level 5 is reached as 2, 3, 5: the levels above 3 are alternatives, so 4 is not passed
        // through.
        for (int next = 2; next <= std::min(level, 3); ++next) tower->innerUpgradeToLevel(next);
        if (level > 3) tower->innerUpgradeToLevel(level);
        tower->setLastShotTime(0);
        return tower;
    }

    void sell(Tower& tower) {
        std::erase(logic_.getTowers(), &tower);
        tower.removeFromParent();
    }

    /// A unit that lies still and outlasts any test.
    template <class T = RaftEnemy>
    Ref<T> hulk(Point position = {500, 300}, int armour = 0) {
        Ref<T> unit = moor<T>(position);
        toughen(*unit, armour);
        return unit;
    }

    // Health of 10,000 under a maximum of 100,000 leaves room for healing, which damageTo() would
    // show as a negative number.
    static void toughen(Enemy& unit, int armour = 0) {
        changeProperty(unit, "MaxHP", 10 * kHulkHP);
        changeProperty(unit, "Armour", armour);
        unit.setHP(kHulkHP);
    }
    static float damageTo(const Enemy& unit) { return kHulkHP - unit.HP(); }

    void buyUpgrade(const std::string& group, int position) {
        profile_.setUpgradeForKeyWithoutSaving(profile_.getUpgradeArrayForObject(group)[position]["id"].asString(),
                                               true);
        // Has to follow the purchase, so that the cached values are built with the new upgrade
        // set.
        profile_.initCachedProperties();
    }

    /// A level's attributes with some entries replaced.
    static Value attributesOf(const std::string& className, int level,
                              std::initializer_list<Value::Entry> changes = {}) {
        // Levels count from 1, the array from 0.
        Value attributes = Tower::readRootDictionary(className)["Attributes"][level - 1];
        for (const auto& [key, value] : changes) attributes.set(key, value);
        return attributes;
    }

    // Also true before the first shot, so let a tower fire before waiting for this.
    static bool shotsHaveLanded() { return Projectile::liveProjectiles().empty(); }

    PlayerProfile& profile_ = PlayerProfile::sharedInstance();
    Ref<Timekeeper> clock_ = add(make<Timekeeper>());
};

}  // namespace ombrelast

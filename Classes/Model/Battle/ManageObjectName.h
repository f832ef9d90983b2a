#pragma once

// Wave scripts and property lists name game objects by their class. Each family lists its classes in a table that
// lives in its own folder, and the functions here build an object from its name.

#include "Classes/Prelude.h"

namespace ombrelast {

class Enemy;
class HeroPlaneTower;
class HeroPlaneWeapon;
class TowerPower;

template <class Base>
struct NamedClass {
    std::string_view name;
    /// Null when the object cannot be built.
    std::function<Ref<Base>()> create;
};
template <class Base>
using ClassTable = std::vector<NamedClass<Base>>;

/// The hostile units, which come initialised: `{"RaftEnemy", makeEnemy<RaftEnemy>}`.
const ClassTable<Enemy>& enemyClasses();
// These are only constructed: `{"ReaperPower", make<ReaperPower>}`.
const ClassTable<Enemy>& powerUnitClasses();
const ClassTable<Enemy>& heroPlaneClasses();
const ClassTable<Enemy>& npcUnitClasses();
const ClassTable<TowerPower>& towerPowerClasses();
const ClassTable<HeroPlaneWeapon>& heroPlaneWeaponClasses();
const ClassTable<HeroPlaneTower>& heroPlaneTowerClasses();

/// Names are matched exactly, and an unknown one gives null.
namespace ManageObjectName {

/// A hostile unit comes ready to be placed, or null when its content is missing. The player's units are only
/// constructed: the caller initialises them, as it does all that the functions below return. Of the hired units only
/// those that data names are known here; the shops hire theirs with `newHiredUnitWithName`.
Ref<Enemy> newEnemyWithName(std::string_view name);
/// Any unit that a shop hires, only constructed.
Ref<Enemy> newHiredUnitWithName(std::string_view name);
Ref<TowerPower> newPowerWithName(std::string_view name);
Ref<HeroPlaneWeapon> createHeroPlaneWeapon(std::string_view name);
Ref<HeroPlaneTower> createHeroPlaneTower(std::string_view name);

}  // namespace ManageObjectName
}  // namespace ombrelast

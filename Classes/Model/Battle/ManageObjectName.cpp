/*
 * Turns a class name into an object by finding its row in a family's table and calling that row's
 * factory; the public functions differ mainly in the table they search.
 */
#include "Classes/Model/Battle/ManageObjectName.h"

namespace ombrelast::ManageObjectName {
namespace {

// The first row with the name wins. Null means either no such row or a factory that could not
// build.
template <class Base>
Ref<Base> create(const ClassTable<Base>& table, std::string_view name) {
    const auto row = std::ranges::find(table, name, &NamedClass<Base>::name);
    return row == table.end() ? nullptr : row->create();
}

/// The hired units that wave scripts and the encyclopedia may name.
constexpr std::string_view kNamedHiredUnits[] = {"NPCFriendlyNative", "NPCFriendlyPirateTwo"};

}  // namespace

Ref<Enemy> newEnemyWithName(std::string_view name) {
    // A null from one family does not end the search: the next table is tried, and last the short
    // list of hired units.
    for (const auto& family : {enemyClasses, powerUnitClasses, heroPlaneClasses})
        if (Ref<Enemy> unit = create(family(), name)) return unit;
    return std::ranges::find(kNamedHiredUnits, name) == std::end(kNamedHiredUnits) ? nullptr
                                                                                   : newHiredUnitWithName(name);
}

Ref<Enemy> newHiredUnitWithName(std::string_view name) {
    return create(npcUnitClasses(), name);
}

Ref<TowerPower> newPowerWithName(std::string_view name) {
    return create(towerPowerClasses(), name);
}

Ref<HeroPlaneWeapon> createHeroPlaneWeapon(std::string_view name) {
    return create(heroPlaneWeaponClasses(), name);
}

Ref<HeroPlaneTower> createHeroPlaneTower(std::string_view name) {
    return create(heroPlaneTowerClasses(), name);
}

}  // namespace ombrelast::ManageObjectName

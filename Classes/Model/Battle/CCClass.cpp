/*
 * Looks battle classes up in a fixed table, by name or by run-time type. The type overload turns
 * the type into a name and hands it to the name overload, and `getClassName` builds on that.
 */
#include "Classes/Model/Battle/CCClass.h"

namespace ombrelast {
namespace {

// clang-format off
constexpr CCClass kClasses[] = {
    {"Enemy"}, {"LightWindSurferEnemy"}, {"LootGuardEnemy"}, {"LootShip"}, {"LootShipAfrican"}, {"NPCUnit"},
    {"NPCFriendlyNative"}, {"NPCFriendlyNativeTwo"}, {"NPCFriendlyPirate"}, {"NPCFriendlyPirateTwo"}, {"PedaloEnemy"},
    {"RowBoatEnemy"}, {"Tower"}, {"CannonTower"}, {"ChemTower"}, {"GrapeTower"}, {"HeroPlaneTower"},
    {"NPCFriendlyNativeShooter"}, {"NPCFriendlyNativeTwoTower"}, {"NPCBirdShooter"}, {"NPCCrocShooter"},
    {"NPCFriendlyPirateCannon"}, {"NPCFriendlyPirateTwoCannon"}, {"VoodooTower"}, {"Projectile"},
    {"CannonElectricProjectile"}, {"CannonProjectile"}, {"BombardProjectile"}, {"DualPenetratorProjectile"},
    {"GrenadeProjectile"}, {"MissileProjectile"}, {"StunCannonProjectile"}, {"ChemProjectile"}, {"GrapeProjectile"},
    {"GrapeProjectileHarpoon"}, {"GrapeProjectileHarpoonA"}, {"GrapeProjectileHarpoonB"}, {"MeteorProjectile"},
    {"NPCProjectile"}, {"OilDropProjectile"}, {"StickyPuffBarrelProjectile"}, {"StickyPuffProjectile"},
    {"VoodooProjectile"}, {"HellfireMissile"}, {"TowerPower"}, {"MeteorShowerPower"}, {"TentacleGrabPower"},
    {"OilDropWeapon"},
};
// clang-format on

}  // namespace

// A linear search for the exact spelling. The entry lies in a constant table, so the pointer stays
// valid for the whole run.
const CCClass* CCClass::getClass(std::string_view name) {
    const CCClass* entry = std::ranges::find(kClasses, name, &CCClass::description);
    return entry == std::end(kClasses) ? nullptr : entry;
}

const CCClass* CCClass::getClass(const std::type_info& type) {
    std::string name = className(type);
    // One star is dropped, so a pointer to `Tower` finds "Tower", while a pointer to a pointer
    // finds nothing.
    if (name.ends_with('*')) name.pop_back();
    return getClass(name);
}

std::string_view CCClass::getClassName(const std::type_info& type) {
    const CCClass* entry = getClass(type);
    // The view refers to the table's own text, not to the temporary name used for the search.
    return entry ? entry->description : std::string_view();
}

}  // namespace ombrelast

/*
 * Creates projectile objects from class names held as text. A single table pairs each name with a
 * function that makes that class, and the lookup runs the function of the entry that matches. No
 * init method is called here, so the caller still has to give the new object its target, launch
 * point and attributes.
 */
#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/Towers/Projectiles/BombardProjectile.h"
#include "Classes/Model/Towers/Projectiles/CannonElectricProjectile.h"
#include "Classes/Model/Towers/Projectiles/GrapeProjectile.h"
#include "Classes/Model/Towers/Projectiles/GrenadeProjectile.h"
#include "Classes/Model/Towers/Projectiles/HellfireMissile.h"
#include "Classes/Model/Towers/Projectiles/MeteorProjectile.h"
#include "Classes/Model/Towers/Projectiles/OilDropProjectile.h"
#include "Classes/Model/Towers/Projectiles/StickyPuffProjectile.h"
#include "Classes/Model/Towers/Projectiles/StunCannonProjectile.h"
#include "Classes/Model/Towers/Projectiles/VoodooProjectile.h"

namespace ombrelast {

Ref<Projectile> Projectile::newProjectile(std::string_view className) {
    // Built once, on the first call, and shared by later ones. A new projectile class needs an
    // entry here before it can be made by name, and the match is exact, upper and lower case
    // included.
    static const ClassTable<Projectile> classes = {
        {"Projectile", make<Projectile>},
        {"BombardProjectile", make<BombardProjectile>},
        {"CannonElectricProjectile", make<CannonElectricProjectile>},
        {"CannonProjectile", make<CannonProjectile>},
        {"ChemProjectile", make<ChemProjectile>},
        {"DualPenetratorProjectile", make<DualPenetratorProjectile>},
        {"GrapeProjectile", make<GrapeProjectile>},
        {"GrapeProjectileHarpoon", make<GrapeProjectileHarpoon>},
        {"GrapeProjectileHarpoonA", make<GrapeProjectileHarpoonA>},
        {"GrapeProjectileHarpoonB", make<GrapeProjectileHarpoonB>},
        {"GrenadeProjectile", make<GrenadeProjectile>},
        {"HellfireMissile", make<HellfireMissile>},
        {"MeteorProjectile", make<MeteorProjectile>},
        {"MissileProjectile", make<MissileProjectile>},
        {"NPCProjectile", make<NPCProjectile>},
        {"OilDropProjectile", make<OilDropProjectile>},
        {"StickyPuffBarrelProjectile", make<StickyPuffBarrelProjectile>},
        {"StickyPuffProjectile", make<StickyPuffProjectile>},
        {"StunCannonProjectile", make<StunCannonProjectile>},
        {"VoodooProjectile", make<VoodooProjectile>},
    };
    const auto found = std::ranges::find(classes, className, &NamedClass<Projectile>::name);
    if (found != classes.end()) return found->create();
    // A string_view need not end in a null character, so the name is copied into a std::string for
    // %s. The copy lives until the log call returns.
    logDebug("Projectile::newProjectile not found Classname : %s",
             className.empty() ? "NULL" : std::string(className).c_str());
    // An unknown or empty name ends here, so callers must be ready for null.
    return nullptr;
}

}  // namespace ombrelast

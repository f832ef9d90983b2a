// The hero planes, their guns and their special weapons, by class name.

#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/HeroPlane/HeroPlaneGun.h"
#include "Classes/Model/HeroPlane/HeroPlanes.h"
#include "Classes/Model/HeroPlane/Weapons/BombWeapons.h"
#include "Classes/Model/HeroPlane/Weapons/RocketWeapons.h"

namespace ombrelast {

// Built at the first call and shared by later ones. The planes are made as Enemy, so a class
// listed here has to derive from it.
const ClassTable<Enemy>& heroPlaneClasses() {
    static const ClassTable<Enemy> classes = {
        {"HeroPlane1", make<HeroPlane1>},
        {"HeroPlane2", make<HeroPlane2>},
        {"HeroPlane3", make<HeroPlane3>},
        {"HeroPlane4", make<HeroPlane4>},
    };
    return classes;
}

// The keys are plain strings that nothing ties to the class beside them, so a misspelt one shows
// only when a lookup fails.
const ClassTable<HeroPlaneTower>& heroPlaneTowerClasses() {
    static const ClassTable<HeroPlaneTower> classes = {
        {"HeroPlaneGun1", make<HeroPlaneGun1>},
        {"HeroPlaneGun2", make<HeroPlaneGun2>},
        {"HeroPlaneCannon3", make<HeroPlaneCannon3>},
    };
    return classes;
}

// setupWeapons finds the weapons to keep by comparing their own names with "WeaponClass". If a
// weapon's name differed from its key, each setup would drop it and make a new one.
const ClassTable<HeroPlaneWeapon>& heroPlaneWeaponClasses() {
    static const ClassTable<HeroPlaneWeapon> classes = {
        {"BombWeapon", make<BombWeapon>},
        {"BambooMineWeapon", make<BambooMineWeapon>},
        {"BigBerthaWeapon", make<BigBerthaWeapon>},
        {"CarpetBombWeapon", make<CarpetBombWeapon>},
        {"ClusterBombWeapon", make<ClusterBombWeapon>},
        {"OilDropWeapon", make<OilDropWeapon>},
        {"RocketFuryWeapon", make<RocketFuryWeapon>},
        {"SideWinderWeapon", make<SideWinderWeapon>},
    };
    return classes;
}

}  // namespace ombrelast

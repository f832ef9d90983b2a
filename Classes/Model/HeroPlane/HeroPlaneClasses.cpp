// INCOMPLETE
// The hero planes, their guns and their special weapons, by class name.

#include "Classes/Model/Battle/ManageObjectName.h"

namespace ombrelast {

const ClassTable<Enemy>& heroPlaneClasses() {
    static const ClassTable<Enemy> classes = {};
    return classes;
}

const ClassTable<HeroPlaneTower>& heroPlaneTowerClasses() {
    static const ClassTable<HeroPlaneTower> classes = {};
    return classes;
}

const ClassTable<HeroPlaneWeapon>& heroPlaneWeaponClasses() {
    static const ClassTable<HeroPlaneWeapon> classes = {};
    return classes;
}

}  // namespace ombrelast

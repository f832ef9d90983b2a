// INCOMPLETE
// The tower powers, and the units that they launch, by class name.

#include "Classes/Model/Battle/ManageObjectName.h"

namespace ombrelast {

const ClassTable<TowerPower>& towerPowerClasses() {
    static const ClassTable<TowerPower> classes = {};
    return classes;
}

const ClassTable<Enemy>& powerUnitClasses() {
    static const ClassTable<Enemy> classes = {};
    return classes;
}

}  // namespace ombrelast

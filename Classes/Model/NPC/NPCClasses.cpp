// INCOMPLETE
// The hired units that can be built by class name.

#include "Classes/Model/Battle/ManageObjectName.h"

namespace ombrelast {

const ClassTable<Enemy>& npcUnitClasses() {
    static const ClassTable<Enemy> classes = {};
    return classes;
}

}  // namespace ombrelast

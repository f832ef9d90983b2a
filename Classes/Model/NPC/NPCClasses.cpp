// The hired units that can be built by class name.

#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/NPC/NPCFriendlyNativeTwo.h"
#include "Classes/Model/NPC/NPCFriendlyPirate.h"
#include "Classes/Model/NPC/NPCFriendlyPirateTwo.h"

namespace ombrelast {

const ClassTable<Enemy>& npcUnitClasses() {
    static const ClassTable<Enemy> classes = {
        {"NPCFriendlyNative", make<NPCFriendlyNative>},
        {"NPCFriendlyNativeTwo", make<NPCFriendlyNativeTwo>},
        {"NPCFriendlyPirate", make<NPCFriendlyPirate>},
        {"NPCFriendlyPirateTwo", make<NPCFriendlyPirateTwo>},
    };
    return classes;
}

}  // namespace ombrelast

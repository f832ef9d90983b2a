// INCOMPLETE
#pragma once

#include "Classes/Model/NPC/PathArrow.h"

namespace ombrelast {

class BuildingNPCBase;
class SubMenuLayer;

class NPCPathArrow : public PathArrow {
public:
    bool initWithNPCBuilding(BuildingNPCBase& shop, SubMenuLayer& menu);
};

}  // namespace ombrelast

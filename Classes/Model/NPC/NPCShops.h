// INCOMPLETE
#pragma once

#include "Classes/Model/NPC/BuildingNPCBase.h"

namespace ombrelast {

class PirateNPCShop : public BuildingNPCBase {};

class NativesNPCShop : public BuildingNPCBase {
public:
    static Ref<NativesNPCShop> createNativesNPCShop();
};

}  // namespace ombrelast

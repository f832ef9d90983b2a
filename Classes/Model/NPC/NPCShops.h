#pragma once

#include "Classes/Model/NPC/BuildingNPCBase.h"

namespace ombrelast {

/// A tavern, which hires out gunners.
class PirateNPCShop : public BuildingNPCBase {
public:
    PirateNPCShop();

private:
    void addOrnaments() override;
};

/// The islanders' lodge, which hires out a spear thrower and a beast tamer.
class NativesNPCShop : public BuildingNPCBase {
public:
    /// Null when its picture is missing.
    static Ref<NativesNPCShop> createNativesNPCShop();
    NativesNPCShop();

private:
    void addOrnaments() override;
};

}  // namespace ombrelast

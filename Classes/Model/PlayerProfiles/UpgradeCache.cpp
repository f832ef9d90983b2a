/*
 * Copies the tech tree out of a profile's parsed data into plain members, so that later reads need
 * no lookup by name. One pass fills the table of effect sizes, the other the bought flags, and
 * neither touches what the other writes.
 */
#include "Classes/Model/PlayerProfiles/UpgradeCache.h"

namespace ombrelast {

void UpgradeCache::readUpgradeValues(const Value& tree) {
    // In the order of the Group enum, because the index that picks a name here also picks the row
    // of values_: "Bombard" stands at 2, and so does kBombard. Swapping two names would give one
    // tower the other's values.
    constexpr std::array<const char*, kGroupCount> kGroupNames{"General",   "CannonTower", "Bombard",    "DroneTower",
                                                               "ChemTower", "GrapeTower",  "VoodooTower"};
    for (size_t group = 0; group < kGroupCount; ++group) {
        for (size_t position = 0; position < kUpgradesPerGroup; ++position) {
            // The position is kept as it is, and the accessors rely on it: entry 4 of "ChemTower"
            // is what getChemTowerSpeedModificationUpgrade() returns. Reordering a group's entries
            // in the data would change what each accessor means.
            values_[group][position] = tree[kGroupNames[group]][position]["Upgrade_Value"].asFloat();
        }
    }
}

void UpgradeCache::readBoughtFlags(const Value& tree) {
    // Reads by the same group and position as the values, so each flag must be given the numbers
    // in its own name.
    const auto bought = [&tree](const char* group, size_t position) {
        return tree[group][position]["isBought"].asBool();
    };
    boughtGeneral0 = bought("General", 0);
    boughtGeneral1 = bought("General", 1);
    boughtGeneral2 = bought("General", 2);
    boughtGeneral3 = bought("General", 3);
    boughtCannonTower0 = bought("CannonTower", 0);
    boughtCannonTower1 = bought("CannonTower", 1);
    boughtCannonTower2 = bought("CannonTower", 2);
    boughtCannonTower4 = bought("CannonTower", 4);
    boughtBombard0 = bought("Bombard", 0);
    boughtBombard1 = bought("Bombard", 1);
    boughtBombard2 = bought("Bombard", 2);
    boughtBombard3 = bought("Bombard", 3);
    boughtBombard4 = bought("Bombard", 4);
    boughtDroneTower1 = bought("DroneTower", 1);
    boughtDroneTower2 = bought("DroneTower", 2);
    boughtDroneTower3 = bought("DroneTower", 3);
    boughtChemTower0 = bought("ChemTower", 0);
    boughtChemTower1 = bought("ChemTower", 1);
    boughtChemTower3 = bought("ChemTower", 3);
    boughtChemTower4 = bought("ChemTower", 4);
    boughtGrapeTower0 = bought("GrapeTower", 0);
    boughtGrapeTower2 = bought("GrapeTower", 2);
    boughtGrapeTower3 = bought("GrapeTower", 3);
    boughtGrapeTower4 = bought("GrapeTower", 4);
    boughtVoodooTower0 = bought("VoodooTower", 0);
    boughtVoodooTower1 = bought("VoodooTower", 1);
    boughtVoodooTower2 = bought("VoodooTower", 2);
    boughtVoodooTower3 = bought("VoodooTower", 3);
    boughtVoodooTower4 = bought("VoodooTower", 4);
}

}  // namespace ombrelast

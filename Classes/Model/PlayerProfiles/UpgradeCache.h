/*
 * Holds upgrade effects in a table of group by position, and beside it one flag for each upgrade
 * whose purchase is looked up. A derived class fills both through the two protected readers. The
 * accessors are fixed windows on single cells of the table and don't look at the flags. Three
 * range getters join the two halves, turning a percentage into a fraction and giving 0 for an
 * upgrade that isn't bought.
 */
#pragma once

#include <array>

#include "Classes/Prelude.h"

namespace ombrelast {

/// What a battle needs to know of the tech tree, ready to hand. An upgrade's effect is fixed by its group and its
/// position in it. Values are there whether or not the upgrade is bought; most are percentages.
class UpgradeCache {
public:
    // The share of extra range: 0.1 for 10 %, and 0 unless bought.
    float GetCannonTowerRangeUpgrade() const { return boughtCannonTower0 ? getCannonTowerRangeUpgrade() / 100 : 0; }
    // Only the capital G tells this from the raw getters below, so the two are easily mixed up.
    // With 15 stored, this gives 0.15 when boughtGrapeTower0 is set and 0 when it isn't, while
    // getGrapeTowerRangeLV2Upgrade() gives 15 either way.
    float GetGrapeTowerRangeUpgrade() const { return boughtGrapeTower0 ? getGrapeTowerRangeLV2Upgrade() / 100 : 0; }
    // The flag and the value must belong to the same position, here 0 for both.
    float GetChemTowerRangeUpgrade() const { return boughtChemTower0 ? getChemTowerRangeUpgrade() / 100 : 0; }

    // The number as stored, bought or not. A caller that applies it has to check the matching flag
    // itself, here boughtCannonTower0.
    float getCannonTowerRangeUpgrade() const { return values_[kCannonTower][0]; }
    // Takes the same unit as the data, so 10 for 10 %, since GetCannonTowerRangeUpgrade() divides
    // by 100. The change lasts only until readUpgradeValues() next overwrites the table.
    void setCannonTowerRangeUpgrade(float value) { values_[kCannonTower][0] = value; }
    float getCannonTowerBlastUpgrade() const { return values_[kCannonTower][1]; }
    void setCannonTowerBlastUpgrade(float value) { values_[kCannonTower][1] = value; }
    float getCannonTowerDamageUgrade() const { return values_[kCannonTower][2]; }
    void setCannonTowerDamageUgrade(float value) { values_[kCannonTower][2] = value; }
    float getCannonTowerCostReduction() const { return values_[kCannonTower][3]; }
    void setCannonTowerCostReduction(float value) { values_[kCannonTower][3] = value; }

    // Position 1, although it is listed before position 0: the order of the accessors says nothing
    // about the index.
    float getGrapeTowerSellUpgrade() const { return values_[kGrapeTower][1]; }
    void setGrapeTowerSellUpgrade(float value) { values_[kGrapeTower][1] = value; }
    // The cell behind GetGrapeTowerRangeUpgrade(), and so paired with boughtGrapeTower0.
    float getGrapeTowerRangeLV2Upgrade() const { return values_[kGrapeTower][0]; }
    void setGrapeTowerRangeLV2Upgrade(float value) { values_[kGrapeTower][0] = value; }
    float getGrapeTowerDecreaseArmourUgrade() const { return values_[kGrapeTower][2]; }
    void setGrapeTowerDecreaseArmourUgrade(float value) { values_[kGrapeTower][2] = value; }
    float getGrapeTowerDamageLV4Upgrade() const { return values_[kGrapeTower][3]; }
    void setGrapeTowerDamageLV4Upgrade(float value) { values_[kGrapeTower][3] = value; }

    float getVoodooTowerDamageUpgrade() const { return values_[kVoodooTower][0]; }
    void setVoodooTowerDamageUpgrade(float value) { values_[kVoodooTower][0] = value; }
    float getVoodooTowerRangeUpgrade() const { return values_[kVoodooTower][1]; }
    void setVoodooTowerRangeUpgrade(float value) { values_[kVoodooTower][1] = value; }
    float getVoodooTowerArmourUpgrade() const { return values_[kVoodooTower][2]; }
    void setVoodooTowerArmourUpgrade(float value) { values_[kVoodooTower][2] = value; }
    float getVoodooTowerAttackSpeedUpgrade() const { return values_[kVoodooTower][3]; }
    void setVoodooTowerAttackSpeedUpgrade(float value) { values_[kVoodooTower][3] = value; }
    float getVoodooTowerHexUpgrade() const { return values_[kVoodooTower][4]; }
    void setVoodooTowerHexUpgrade(float value) { values_[kVoodooTower][4] = value; }

    float getChemTowerRangeUpgrade() const { return values_[kChemTower][0]; }
    void setChemTowerRangeUpgrade(float value) { values_[kChemTower][0] = value; }
    float getChemTowerAccuracyUpgrade() const { return values_[kChemTower][1]; }
    void setChemTowerAccuracyUpgrade(float value) { values_[kChemTower][1] = value; }
    float getChemTowerDiscountUpgrade() const { return values_[kChemTower][2]; }
    void setChemTowerDiscountUpgrade(float value) { values_[kChemTower][2] = value; }
    float getChemTowerBlastAreaUpgrade() const { return values_[kChemTower][3]; }
    void setChemTowerBlastAreaUpgrade(float value) { values_[kChemTower][3] = value; }
    float getChemTowerSpeedModificationUpgrade() const { return values_[kChemTower][4]; }
    void setChemTowerSpeedModificationUpgrade(float value) { values_[kChemTower][4] = value; }

    // Damage is at position 2 and range at 1, which go with boughtDroneTower2 and
    // boughtDroneTower1.
    float getDroneTowerDamageUpgrade() const { return values_[kDroneTower][2]; }
    void setDroneTowerDamageUpgrade(float value) { values_[kDroneTower][2] = value; }
    float getDroneTowerRangeUpgrade() const { return values_[kDroneTower][1]; }
    void setDroneTowerRangeUpgrade(float value) { values_[kDroneTower][1] = value; }

    // The level in these names is one more than the position: LV1 reads 0, LV3 reads 2 and LV5
    // reads 4. Position 3 is reached through getBombardBlastUpgrade().
    float getBombardLV1Upgrade() const { return values_[kBombard][0]; }
    void setBombardLV1Upgrade(float value) { values_[kBombard][0] = value; }
    float getBombardLV3Upgrade() const { return values_[kBombard][2]; }
    void setBombardLV3Upgrade(float value) { values_[kBombard][2] = value; }
    float getBombardBlastUpgrade() const { return values_[kBombard][3]; }
    void setBombardBlastUpgrade(float value) { values_[kBombard][3] = value; }
    float getBombardLV5Upgrade() const { return values_[kBombard][4]; }
    void setBombardLV5Upgrade(float value) { values_[kBombard][4] = value; }

    float getGeneralNPCSpeedUpgrade() const { return values_[kGeneral][0]; }
    void setGeneralNPCSpeedUpgrade(float value) { values_[kGeneral][0] = value; }
    float getGeneralRotaUpgrade() const { return values_[kGeneral][1]; }
    void setGeneralRotaUpgrade(float value) { values_[kGeneral][1] = value; }
    float getGeneralNPCDamageUpgdrade() const { return values_[kGeneral][2]; }
    void setGeneralNPCDamageUpgdrade(float value) { values_[kGeneral][2] = value; }
    // Position 4, not 3: the value at 3 is loaded with the rest but has no accessor here.
    float getGeneralMoraleBoostUpgrade() const { return values_[kGeneral][4]; }
    void setGeneralMoraleBoostUpgrade(float value) { values_[kGeneral][4] = value; }

    // What was bought when the running level started.
    bool boughtGeneral0 = false;
    // The digit is the position within the group, the same index as in values_, so this flag
    // belongs to values_[kGeneral][1]. All flags stay false until readBoughtFlags() runs.
    bool boughtGeneral1 = false;
    bool boughtGeneral2 = false;
    bool boughtGeneral3 = false;
    bool boughtCannonTower0 = false;
    bool boughtCannonTower1 = false;
    bool boughtCannonTower2 = false;
    // The digits are positions and not a running count, hence the step from 2 to 4.
    bool boughtCannonTower4 = false;
    bool boughtBombard0 = false;
    bool boughtBombard1 = false;
    bool boughtBombard2 = false;
    bool boughtBombard3 = false;
    bool boughtBombard4 = false;
    bool boughtDroneTower1 = false;
    bool boughtDroneTower2 = false;
    bool boughtDroneTower3 = false;
    bool boughtChemTower0 = false;
    bool boughtChemTower1 = false;
    bool boughtChemTower3 = false;
    bool boughtChemTower4 = false;
    bool boughtGrapeTower0 = false;
    bool boughtGrapeTower2 = false;
    bool boughtGrapeTower3 = false;
    bool boughtGrapeTower4 = false;
    bool boughtVoodooTower0 = false;
    bool boughtVoodooTower1 = false;
    bool boughtVoodooTower2 = false;
    bool boughtVoodooTower3 = false;
    bool boughtVoodooTower4 = false;

protected:
    /// Both take the profile's "TowerUpgrades". What is missing reads as 0 or as not bought.
    void readUpgradeValues(const Value& tree);
    // Leaves the values alone, just as readUpgradeValues() leaves the flags alone. Calling it
    // during a level would switch upgrades on or off in the middle of play.
    void readBoughtFlags(const Value& tree);

private:
    // Each name is a row number in values_ and an index into the group names in
    // readUpgradeValues(). A new group goes before kGroupCount, which is thereby the number of
    // groups, now 7, and needs its name at the same place in that list.
    enum Group { kGeneral, kCannonTower, kBombard, kDroneTower, kChemTower, kGrapeTower, kVoodooTower, kGroupCount };
    // Bounds both the table and the loop that fills it, so valid positions are 0 to 4. The
    // accessors index without a check.
    static constexpr size_t kUpgradesPerGroup = 5;

    // The braces set every cell to 0, so a getter called before the first load returns 0 and not
    // garbage.
    std::array<std::array<float, kUpgradesPerGroup>, kGroupCount> values_{};
};

}  // namespace ombrelast

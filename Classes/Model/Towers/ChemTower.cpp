/*
 * Gives the chemical tower its price, range and sounds, with the discount and the range bonus read
 * from the player's profile.
 */
#include "Classes/Model/Towers/ChemTower.h"

#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {

namespace {

constexpr int kDiscountUpgrade = 2;

int withChemDiscount(int price) {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    const bool bought = profile.upgradeStatusForObject(ChemTower::kClassName, kDiscountUpgrade);
    // The negated percentage turns the bonus into a discount, and the cast drops the fraction: 150
    // less 25 % is 112.5, which becomes 112.
    return static_cast<int>(static_cast<float>(price) * bonusFactor(bought, -profile.getChemTowerDiscountUpgrade()));
}

}  // namespace

int ChemTower::cost(const std::string& className) {
    return withChemDiscount(Tower::cost(className));
}

int ChemTower::discounted(int price) const {
    return withChemDiscount(price);
}

float ChemTower::rangeFactor() const {
    return 1 + PlayerProfile::sharedInstance().GetChemTowerRangeUpgrade();
}

std::string ChemTower::towerBuiltSound() const {
    return format("chemical_lv%d.mp3", level());
}

// Each projectile sounds after its own delay, so staggered shots are heard one by one.
void ChemTower::builtProjectile(Projectile& /*projectile*/, const Value& entry) {
    playFireSoundAfter(entry["Delay"].asFloat());
}

}  // namespace ombrelast

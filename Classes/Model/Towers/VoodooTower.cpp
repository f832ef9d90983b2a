/*
 * Adjusts the general tower's range and firing rate by the player's voodoo upgrades and supplies
 * its sounds.
 */
#include "Classes/Model/Towers/VoodooTower.h"

#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {

float VoodooTower::rangeFactor() const {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    return bonusFactor(profile.boughtVoodooTower1, profile.getVoodooTowerRangeUpgrade());
}

float VoodooTower::shotInterval() const {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    // Negated, because faster shooting means a shorter interval.
    return Tower::shotInterval() * bonusFactor(profile.boughtVoodooTower3, -profile.getVoodooTowerAttackSpeedUpgrade());
}

std::string VoodooTower::towerBuiltSound() const {
    return format("voodoo_lv%d.mp3", level());
}

void VoodooTower::builtProjectile(Projectile& /*projectile*/, const Value& entry) {
    // Called for each launched bolt: delays of 0 and 0.3 give two sounds, 0.3 s apart.
    playFireSoundAfter(entry["Delay"].asFloat());
}

}  // namespace ombrelast

/*
 * Sets what a cannon tower costs, how far it reaches, how it sounds and how its volleys are aimed.
 * The player's profile supplies the discount and the range bonus. The base tower builds a volley
 * and hands each new projectile to `builtProjectile`, which times the sound below the
 * specialisations and spreads missiles over the enemies in range. The two enemy lists carry that
 * spread from one missile to the next, so they must be filled before the base call and emptied
 * after it.
 */
#include "Classes/Model/Towers/CannonTower.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Projectiles/MissileProjectile.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"

namespace ombrelast {

namespace {

constexpr int kMissileLevel = 4;
constexpr int kLightningLevel = 5;
constexpr int kDiscountUpgrade = 3;

// The reduction is a percentage and the fraction of a coin is dropped: 155 less 10 % is 139.5,
// which becomes 139.
int withCannonDiscount(int price) {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    if (!profile.upgradeStatusForObject(CannonTower::kClassName, kDiscountUpgrade)) return price;
    return static_cast<int>(price - static_cast<float>(price) * profile.getCannonTowerCostReduction() / 100.0);
}

}  // namespace

int CannonTower::cost(const std::string& className) {
    return withCannonDiscount(Tower::cost(className));
}

int CannonTower::discounted(int price) const {
    return withCannonDiscount(price);
}

float CannonTower::rangeFactor() const {
    return 1 + PlayerProfile::sharedInstance().GetCannonTowerRangeUpgrade();
}

std::string CannonTower::towerBuiltSound() const {
    return format("cannon_lv%d.mp3", level());
}

std::string CannonTower::fireSound() const {
    if (level() == kMissileLevel) return "rocket_fired.mp3";
    if (level() == kLightningLevel) return "lightning_fired.mp3";
    // Any other level has an empty sound name.
    return level() >= 1 && level() < kFirstSpecialization ? "cannon_fired.mp3" : "";
}

// Only powers that this upgrade has added are discounted. Cutting the earlier ones again would
// compound: at 10 %, 100 would become 90 and then 81.
void CannonTower::innerUpgradeToLevel(int level, bool withSound) {
    const TowerPowers earlier = getPowers();
    Tower::innerUpgradeToLevel(level, withSound);
    for (TowerPower* power : Utils::minusSetCCArray(getPowers(), earlier)) power->setCost(discounted(power->getCost()));
}

Projectiles CannonTower::buildProjectilesTargetingEnemy(Enemy* enemy) {
    if (level() == kMissileLevel)
        missileCandidates_ = GameLogic::sharedLogic().sortedEnemiesInRangeOf(getPosition(), range());
    Projectiles volley = Tower::buildProjectilesTargetingEnemy(enemy);
    // Cleared even when the volley is empty, or the next one would start with stale targets.
    missileCandidates_.clear();
    targetedEnemies_.clear();
    if (volley.empty()) return volley;

    if (level() >= kFirstSpecialization) {
        // A specialised volley sounds once, after the main projectile's delay; below that, each
        // ball has its own sound.
        playFireSoundAfter(attributes()["Projectiles"]["MainProjectile"]["Delay"].asFloat());
    } else if (level() > 1) {
        // From level 2, one ball drawn at random is marked to hit and the others to miss. The draw
        // needs the volley to be non-empty, as checked above.
        const Projectile* hitter = volley[randomBelow(static_cast<int>(volley.size()))];
        for (Projectile* ball : volley) ball->setWillHit(ball == hitter);
    }
    return volley;
}

void CannonTower::builtProjectile(Projectile& projectile, const Value& entry) {
    if (level() < kFirstSpecialization) playFireSoundAfter(entry["Delay"].asFloat());
    if (level() != kMissileLevel) return;
    if (Enemy* target = nextMissileTarget()) projectile.calculateTargetPositionWithEnemy(target);
    if (auto* missile = as<MissileProjectile>(&projectile))
        missile->setPeakPointOffset(entry["PeakPointOffset"].asPoint());
}

// Each call takes the first candidate not yet targeted. With three enemies, five missiles go to
// the first, second and third, and the last two get null. A lone enemy gets them all.
Enemy* CannonTower::nextMissileTarget() {
    // Of a pair, the straggler gets one missile and the leader all the others.
    const bool pair = missileCandidates_.size() == 2;
    for (size_t index = pair ? 1 : 0; index < missileCandidates_.size(); ++index) {
        if (!Utils::contains(targetedEnemies_, missileCandidates_[index]))
            return targetedEnemies_.emplace_back(missileCandidates_[index]);
    }
    return pair || missileCandidates_.size() == 1 ? missileCandidates_.front().get() : nullptr;
}

}  // namespace ombrelast

/*
 * Picks and makes the good player's purchases, one for each call of spend(). bestOffer() gathers
 * what could be built or upgraded, lets a Forecast tell how much each offer would ease the coming
 * waves, and weighs that against its price. The winner stays the goal while the coins add up,
 * until it is bought or the wave changes. buy() then goes through the menus with Hands, and a kind
 * found padlocked is not offered for building again. Units are hired when there is no goal, or
 * first when the game's hint asks for it.
 */
#include "Tests/Play/Game/Autoplay/Builder.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/NPC/BuildingNPCBase.h"
#include "Classes/Model/Towers/Buoy.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

using Action = SubMenuElementAction;

// The index into worth is the level less 1. The two specialisations are alternatives with a level
// each, not steps, so a higher level can be worth less, as with ChemTower's 125 and 118.
struct TowerKind {
    std::string_view className;
    /// By level: the damage a second that a player expects of it, blasts and pools included.
    std::array<float, Tower::kMaxLevel> worth;
    bool magic;
};
constexpr TowerKind kTowerKinds[] = {
    {"CannonTower", {15, 29, 58, 105, 125}, false},
    {"ChemTower", {16, 32, 62, 125, 118}, false},
    {"GrapeTower", {10, 20, 38, 105, 82}, false},
    {"VoodooTower", {11, 21, 39, 100, 105}, true},
};
/// What each level of a power adds to its tower's worth.
constexpr float kPowerShare = 0.15f;
/// Each tower of a kind makes the next one this much less attractive.
constexpr float kSameAgain = 0.88f;
/// A further tower is worth more than its damage, since it has a target of its own.
constexpr float kAnotherGun = 1.35f;

constexpr int kLessIsMoreTowers = 6;
constexpr float kNoReturnDistance = 320;
/// Where only the ace's kills count, the towers leave it everything but the end of the lanes.
constexpr float kHighFlierDistance = 400;

GameLogic& logic() {
    return GameLogic::sharedLogic();
}

bool isChallenge(std::string_view name) {
    return ChallengeManager::sharedInstance().isActive(name);
}

// Null for a class outside the table. Both batteryOf() functions need a kind that exists, so
// towers should come to them through builtTowers(), which drops the others.
const TowerKind* kindOf(std::string_view className) {
    const auto kind = std::ranges::find(kTowerKinds, className, &TowerKind::className);
    return kind == std::end(kTowerKinds) ? nullptr : kind;
}

/// Without the turtle.
std::vector<Tower*> builtTowers() {
    std::vector<Tower*> towers;
    for (Tower* tower : logic().getTowers()) {
        if (kindOf(tower->getClassName())) towers.push_back(tower);
    }
    return towers;
}

// The level counts from 1, both in the tower's data and in worth. A tower that can target more
// than one type of enemy is taken to reach fliers.
Battery batteryOf(const TowerKind& kind, int level, Point position) {
    const Value attributes = Tower::readRootDictionary(std::string(kind.className))["Attributes"][level - 1];
    return {position, attributes["Range"].asFloat() * typeDevice(), kind.worth[level - 1], kind.magic,
            attributes["TargetableEnemies"].size() > 1};
}

// Each power level adds a share of the base worth, without compounding: a CannonTower of level 2
// with two power levels gives 29 * (1 + 0.15 * 2) = 37.7. With morePowerLevels the caller asks
// what the tower would be after buying that many more.
Battery batteryOf(const Tower& tower, int morePowerLevels = 0) {
    Battery battery = batteryOf(*kindOf(tower.getClassName()), tower.level(), tower.getPosition());
    int powerLevels = morePowerLevels;
    for (const Ref<TowerPower>& power : tower.getPowers()) powerLevels += power->displayLevel();
    battery.damagePerSecond *= 1 + kPowerShare * static_cast<float>(powerLevels);
    return battery;
}

/// Level 0 stands for any.
float appealOfAnother(std::string_view className, int level = 0) {
    // With two such towers standing, the next one keeps 0.88 * 0.88, about 0.77, of its appeal;
    // with none it keeps all of it.
    const auto count = std::ranges::count_if(builtTowers(), [&](const Tower* tower) {
        return tower->getClassName() == className && (level == 0 || tower->level() == level);
    });
    return std::pow(kSameAgain, static_cast<float>(count));
}

// The bound that is not named keeps its default, so just one end of the lane is cut off. Should
// both challenges be active, the first one decides.
Forecast::Stretch stretchToDefend() {
    if (isChallenge(Challenge::kNoReturn)) return {.nearest = kNoReturnDistance * typeDevice()};
    if (isChallenge(Challenge::kHighFlier)) return {.farthest = kHighFlierDistance * typeDevice()};
    return {};
}

// Both tolls must come from the same Forecast, since their entries are matched by index alone. A
// sign of -1 takes a part out again.
void addTo(Forecast::Toll& sum, const Forecast::Toll& part, float sign = 1) {
    for (size_t i = 0; i < sum.size(); ++i) sum[i] += sign * part[i];
}

bool allowedToBuild(std::string_view className) {
    return !restriction() || restriction()->allowsBuilding(className);
}

bool allowedLevel(std::string_view className, int level) {
    return !restriction() || restriction()->allowsLevel(className, level);
}

}  // namespace

// Other kinds are allowed only beside a specialisation without kindAlone, and then stop short of
// specialising themselves. For the kind itself, level 0 opens every level; otherwise the plain
// levels and the one chosen specialisation are open, and the other specialisation is not.
bool Restriction::allowsLevel(std::string_view kind, int towerLevel) const {
    if (kind != className) return level != 0 && !kindAlone && towerLevel < Tower::kFirstSpecialization;
    return level == 0 || towerLevel < Tower::kFirstSpecialization || towerLevel == level;
}

// Returned by reference, so a caller sets or clears the restriction by assigning to the result.
// Builders ask for it anew whenever they list offers.
std::optional<Restriction>& restriction() {
    static std::optional<Restriction> held;
    return held;
}

bool Builder::spend() {
    // A tower that is being built cannot be counted yet.
    if (!logic().getInProduction().empty()) return true;
    // The hint comes before the goal, even if hiring spends coins that were being saved. If nobody
    // can be hired, the usual plan goes on.
    if (hands_.level().getToolTips().isUp(ToolTip::toolTipHireNPCs) && hire()) return true;

    const int wave = WaveManager::shareManager().currentWave();
    // The goal is worked out again only when the wave differs from the one it was made for. Until
    // then it stands, even when it is empty, so saving is not upset by a cheaper offer.
    if (std::exchange(waveOfGoal_, wave) != wave) goal_ = bestOffer();
    if (!goal_) return hire();
    // Still saving. False lets the caller start the waves, which bring in the missing coins,
    // instead of waiting for them.
    if (goal_->price > logic().getMothership()->getCredits()) return false;
    buy(*goal_);
    // No wave matches -1, so the next call plans afresh, with the new tower or a newly barred kind
    // taken into account. This happens whether or not the purchase went through.
    waveOfGoal_ = -1;
    return true;
}

std::optional<Builder::Offer> Builder::bestOffer() const {
    const Forecast forecast(stretchToDefend());
    Forecast::Toll present(forecast.threatCount());
    std::vector<Offer> offers;
    addBuilds(offers);
    for (Tower* tower : builtTowers()) {
        addTo(present, forecast.tollOf(batteryOf(*tower)));
        addUpgrades(*tower, offers);
    }

    // An offer's value is the strain it takes away, times its appeal, for each coin. If a threat
    // of 1000 hit points faces a toll of 60, the strain is 1000 / (60 + 40) = 10; an offer that
    // adds 100 halves it to 5, and at 100 coins with an appeal of 1 its value is 0.05.
    std::optional<Offer> best;
    float bestValue = 0;
    for (const Offer& offer : offers) {
        Forecast::Toll toll = present;
        addTo(toll, forecast.tollOf(offer.after));
        // An upgrade replaces the tower as it stands, whose toll is already in present and would
        // otherwise be counted twice.
        if (offer.before) addTo(toll, forecast.tollOf(*offer.before), -1);
        const float relief = forecast.strain(present) - forecast.strain(toll);
        const float value = relief * offer.appeal / static_cast<float>(offer.price);
        // Starting from 0, this drops offers that relieve nothing, and there may be no goal at
        // all. Of two equal offers the earlier one stays.
        if (value <= bestValue) continue;
        bestValue = value;
        best = offer;
    }
    return best;
}

void Builder::addBuilds(std::vector<Offer>& offers) const {
    if (isChallenge(Challenge::kLessIsMore) && std::ssize(builtTowers()) >= kLessIsMoreTowers) return;
    for (const TowerKind& kind : kTowerKinds) {
        const std::string className(kind.className);
        if (barred_.contains(className) || !allowedToBuild(className) ||
            !hands_.level().availableTowerClass(className, 1))
            continue;
        // Every spot gets an offer of its own for the same kind, because the place decides how
        // much of the lanes is in range.
        for (const Ref<Buoy>& spot : logic().getBuoys()) {
            offers.push_back({spot, Action::Build, className, Tower::buildCost(className),
                              batteryOf(kind, 1, spot->getPosition()), std::nullopt,
                              kAnotherGun * appealOfAnother(className)});
        }
    }
}

void Builder::addUpgrades(Tower& tower, std::vector<Offer>& offers) const {
    const std::string& className = tower.getClassName();
    const auto addLevel = [&](int level, Action action, int price, float appeal) {
        if (!allowedLevel(className, level) || !hands_.level().availableTowerClass(className, level)) return;
        offers.push_back({&tower, action, className, price, batteryOf(*kindOf(className), level, tower.getPosition()),
                          batteryOf(tower), appeal});
    };
    // Below the last plain level there is a single way up, so its appeal is not reduced.
    if (tower.level() + 1 < Tower::kFirstSpecialization)
        return addLevel(tower.level() + 1, Action::Upgrade, tower.nextLevelCost(), 1);
    // From the last plain level both specialisations compete, and the one that the player already
    // has more of loses appeal.
    if (tower.level() < Tower::kFirstSpecialization) {
        for (const auto& [level, action] : {std::pair(Tower::kFirstSpecialization, Action::SpecializeA),
                                            std::pair(Tower::kMaxLevel, Action::SpecializeB)}) {
            addLevel(level, action, tower.upgradeCostForLevel(level), appealOfAnother(className, level));
        }
        return;
    }
    // Only a specialised tower gets this far. The offer carries the power's class instead of the
    // tower's, since buy() looks for the menu element by that name. The first power in the list is
    // A, the other B.
    for (const Ref<TowerPower>& power : tower.getPowers()) {
        if (power->displayLevel() >= SubMenuElementPowerUpgrade::kMaxLevel) continue;
        const bool first = power == tower.getPowers().front();
        const Action action = power->getBought() ? (first ? Action::UpgradePowerA : Action::UpgradePowerB)
                                                 : (first ? Action::BuyPowerA : Action::BuyPowerB);
        offers.push_back({&tower, action, power->getClassName(), power->getCost(), batteryOf(tower, 1),
                          batteryOf(tower), std::pow(kSameAgain, static_cast<float>(power->displayLevel()))});
    }
}

void Builder::buy(const Offer& offer) {
    // Action and class must both match, as one menu can show several elements with the same
    // action.
    const Hands::Outcome outcome = hands_.choose(*offer.source, [&](const SubMenuElement& element) {
        return element.getAction() == offer.action && element.getSpawnedClass() == offer.className;
    });
    if (outcome == Hands::Outcome::Padlocked) barred_.insert(offer.className);
}

/// For coins only, and only while there is something to shoot at.
bool Builder::hire() {
    // Returning true means that a turn was used on a shop, whatever came of the taps.
    if (logic().getEnemies().empty() || !hands_.level().getShopHintsAllowed()) return false;
    const auto isForHire = [](const SubMenuElement& unit) {
        return !unit.isToePriced() && unit.getCost() <= logic().getMothership()->getCredits() &&
               unit.getNumberOfRelatedNPCUnits() < SubMenuElement::kMaxHiredUnits;
    };
    for (const Ref<BuildingNPCBase>& shop : logic().getBuildingsNPC()) {
        if (!isForHire(*shop->getMenuElementRight())) continue;
        hands_.choose(*shop, isForHire);
        return true;
    }
    return false;
}

}  // namespace ombrelast

// Which choices the ring menu offers over a building spot, a tower and a shop.

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/NPC/BuildingNPCBase.h"
#include "Classes/Model/NPC/NPCPathArrow.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Buoy.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"
#include "Classes/Model/Towers/Tower.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Menus/DetailsLayer.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"
#include "Classes/Scenes/InGameScene/Menus/TowerDescription.h"

namespace ombrelast {
namespace {

using Choice = SubMenuElementAction;

constexpr float kBuoyBounce = 1.5f;
// Under the low-tech challenge a request for level 3 or higher is refused unless the setting that
// lifts build restrictions is on.
constexpr int kLowTechMaxLevel = 2;
// A tower at this level is offered the two specializations, one below it a plain upgrade, and one
// above it its special powers.
constexpr int kLastCommonLevel = Tower::kFirstSpecialization - 1;

// One row of the build ring. The class name serves as the key for the level limits and for the
// build cost, so it must match the names used in the level data exactly.
struct Buildable {
    const char* className;
    const char* icon;
    Color4F greyBalance;
};
constexpr Buildable kBuildables[] = {
    {"CannonTower", "icon_tower_cannon.png", {0.3f, 0.3f, 0.4f, 1.5f}},
    {"ChemTower", "icon_tower_chemical.png", {0.1f, 0.2f, 0.7f, 1}},
    {"VoodooTower", "icon_tower_voodoo.png", {0.3f, 0.3f, 0.4f, 1.5f}},
    {"GrapeTower", "icon_tower_grape.png", {0.3f, 0.3f, 0.4f, 1.5f}},
};

// With the only-one challenge active, the grape tower is barred on each map, and so is one more:
// the voodoo tower on map 2, the cannon tower elsewhere. That leaves cannon and chemical on map 2,
// and chemical and voodoo on the others.
bool isBarredByChallenge(std::string_view className) {
    if (!ChallengeManager::sharedInstance().isActive(Challenge::kOnlyOne)) return false;
    return className == "GrapeTower" ||
           className == (GameLogic::sharedLogic().getMapNumber() == 2 ? "VoodooTower" : "CannonTower");
}

Ref<SubMenuElement> towerElement(const Tower& tower, std::string icon, int cost, bool available, Choice choice,
                                 int level) {
    return SubMenuElement::createWithImageFilename(std::move(icon), tower.getClassName(), cost, false, available,
                                                   choice, SubMenuElement::kLuminanceBalance, level);
}

// Selling is offered whatever the challenge or level limits say. The price slot carries what the
// tower brings in, not what it costs.
Ref<SubMenuElement> sellElement(const Tower& tower) {
    return towerElement(tower, "icon_sell.png", tower.sellPrice(), true, Choice::Sell, tower.level());
}

// The slot decides between the A and B choices, and whether the power is already bought decides
// between buying and upgrading. The entry stays in the ring at the maximum level but is marked
// unavailable.
Ref<SubMenuElement> powerElement(const TowerPower& power, bool first) {
    const Choice buy = first ? Choice::BuyPowerA : Choice::BuyPowerB;
    const Choice upgrade = first ? Choice::UpgradePowerA : Choice::UpgradePowerB;
    const auto element = make<SubMenuElementPowerUpgrade>(power.rootDictionary(), first);
    element->initWithImageFilename(power.iconFilename(), power.getClassName(), power.getCost(), false,
                                   power.getLevel() < SubMenuElementPowerUpgrade::kMaxLevel,
                                   power.getBought() ? upgrade : buy, SubMenuElement::kLuminanceBalance,
                                   power.displayLevel());
    return element;
}

}  // namespace

// The order of the tests sets their rank. Deconstruction forbids building even when the setting is
// on; the setting in turn overrides both the low-tech limit and the level file. Without it, level
// 3 under low tech is refused before the level file is consulted.
bool MapScene::availableTowerClass(const std::string& className, int level) const {
    const ChallengeManager& challenges = ChallengeManager::sharedInstance();
    if (challenges.isActive(Challenge::kDeconstruction)) return false;
    if (UserDefaults::shared().getBool(Setting::kBuildTowerRestrictions)) return true;
    if (challenges.isActive(Challenge::kLowTech) && level > kLowTechMaxLevel) return false;

    const Value& entry = GameLogic::sharedLogic().getMaxTowerLevels()[className]["Level" + std::to_string(level)];
    // An entry that is missing or not text counts as a refusal, and the warning names the level
    // file so that the gap can be found.
    if (!entry.isText()) {
        logWarning("%s does not say whether level %d of %s may be built", levelFileName_.c_str(), level,
                   className.c_str());
        return false;
    }
    // Only the text "0" forbids the level; other text permits it.
    return entry.asString() != "0";
}

// Only one ring is open at a time, so the old one is dismissed first. The inverse map scale
// offsets the zoom: at a map scale of 2 the ring is given 0.5.
void MapScene::displayMenu(SubMenuElements elements, Node& source, bool animate) {
    dismissMenu(dislayedMenu_);
    dislayedMenu_ =
        SubMenuLayer::createWithMenuElement(std::move(elements), source, 1 / mapLayer_->getScale(), animate);
    // No ring may come back from the factory. The field is then null, which callers that go on to
    // use the ring have to check.
    if (!dislayedMenu_) return;
    dislayedMenu_->setPlacementListener([this](const SubMenuLayer& menu) { menuPlaced(menu); });
    mapLayer_->addChild(dislayedMenu_, kSubMenuZ);
    // The listener covers later placements; this direct call makes the tooltips and wave buttons
    // take account of the ring right after it is added.
    menuPlaced(*dislayedMenu_);
}

void MapScene::displayBuildMenuForBuoy(Buoy& buoy) {
    Shared::doJellyBounceForItem(&buoy, kBuoyBounce);
    SubMenuElements elements;
    for (const auto& [className, icon, greyBalance] : kBuildables) {
        // A new tower starts at level 1, so that is the level checked. A refused tower keeps its
        // place in the ring, marked unavailable.
        const bool available = availableTowerClass(className, 1) && !isBarredByChallenge(className);
        elements.push_back(SubMenuElement::createWithImageFilename(icon, className, Tower::buildCost(className), false,
                                                                   available, Choice::Build, greyBalance));
    }
    displayMenu(std::move(elements), buoy);
}

// Picks the ring by level. The two early returns skip the details layer, which is filled only for
// towers that still have a common upgrade ahead.
void MapScene::displayUpgradeMenuForTower(Tower& tower) {
    Shared::doJellyBounceForItem(&tower);
    const int level = tower.level();
    if (level == kLastCommonLevel) return displaySpecializationMenuForTower(tower);
    if (level > kLastCommonLevel) return displayPowerMenuForTower(tower, true);

    // The check concerns the level to be reached: a level 1 tower asks for level 2.
    const bool available = availableTowerClass(tower.getClassName(), level + 1);
    displayMenu({towerElement(tower, "icon_menu_upgrade.png", tower.nextLevelCost(), available, Choice::Upgrade, level),
                 sellElement(tower)},
                tower);
    displayDetailsLayerForObject(&tower);
}

// The branches are two separate level numbers, not successive steps, so each has its own icon,
// cost and permission. The element is given the level below the one it offers.
void MapScene::displaySpecializationMenuForTower(Tower& tower) {
    const auto offer = [&](int level, Choice choice) {
        return towerElement(tower, tower.specializationIconFilenameForLevel(level), tower.upgradeCostForLevel(level),
                            availableTowerClass(tower.getClassName(), level), choice, level - 1);
    };
    displayMenu({offer(Tower::kFirstSpecialization, Choice::SpecializeA), offer(Tower::kMaxLevel, Choice::SpecializeB),
                 sellElement(tower)},
                tower);
}

void MapScene::displayPowerMenuForTower(Tower& tower, bool animate) {
    const TowerPowers& powers = tower.getPowers();
    SubMenuElements elements;
    // There are choices for an A and a B power only, so a third power would have no action to
    // carry and is left out.
    for (size_t i = 0; i < std::min<size_t>(powers.size(), 2); ++i)
        elements.push_back(powerElement(*powers[i], i == 0));
    elements.push_back(sellElement(tower));
    displayMenu(std::move(elements), tower, animate);
}

// Swaps the ring after a power changes, without animation. Emptying the field first means that
// displayMenu finds nothing to dismiss, so the tooltips and the source are not reset in between.
// The local reference keeps the old ring alive until it has left its parent.
void MapScene::updatePowerUpgradeMenuForTower(Tower& tower) {
    if (const Ref<SubMenuLayer> menu = std::exchange(dislayedMenu_, nullptr)) menu->removeFromParent();
    displayPowerMenuForTower(tower, false);
}

void MapScene::displayNPCMenuForShop(BuildingNPCBase& shop) {
    Shared::doJellyBounceForItem(&shop);
    shop.menuOpened();
    SoundManager::playEffect(shop.openShopSound(), SOUND_FX_GROUP::Interface);
    SubMenuElements elements{shop.getMenuElementRight(), shop.getMenuElementLeft()};
    // A shop may have nothing to offer on one side, and the null is dropped before the ring is
    // built.
    std::erase(elements, nullptr);
    displayMenu(std::move(elements), shop);
    if (!dislayedMenu_) return;

    // The earlier arrow is ended before the shop is given a new one, which is kept only if its
    // initialization succeeds.
    if (NPCPathArrow* running = shop.getPathArrow()) running->end();
    const auto arrow = make<NPCPathArrow>();
    if (arrow->initWithNPCBuilding(shop, *dislayedMenu_)) {
        shop.setPathArrow(arrow);
        gameLayer_->addChild(arrow, shop.getZOrder() - 1);
    }
    explainShopPrices();
}

// Needs an open ring, because the tooltip is taken from it.
void MapScene::explainShopPrices() {
    if (!tutorialsEnabled() || PlayerProfile::sharedInstance().hasSeenTutorial(SubMenuLayer::kShopPricesTutorial)) {
        return;
    }
    toolTips_.set(ToolTip::toolTipNPCPrices, dislayedMenu_->explainPrices());
}

// Accepts null, so callers can pass the current ring without checking. The field is cleared only
// if it still refers to this ring, and the empty area tells the tooltips that nothing covers them
// any more.
void MapScene::dismissMenu(SubMenuLayer* menu) {
    if (!menu) return;
    menu->dismiss();
    menu->getSourceObject()->setVisible(true);
    if (dislayedMenu_ == menu) dislayedMenu_ = nullptr;
    menu->setPlacementListener(nullptr);
    toolTips_.makeWayFor({}, nullptr);
    if (hudLayer_) hudLayer_->updateNextWaveButtons();
}

void MapScene::menuPlaced(const SubMenuLayer& menu) {
    // A ring that is no longer the current one must not move the tooltips.
    if (&menu != dislayedMenu_) return;
    toolTips_.makeWayFor(menu.coverOnScreen(), &menu);
    if (hudLayer_) hudLayer_->updateNextWaveButtons();
}

void MapScene::didReceiveTouchFrom(Node* node) {
    // A touch on the map itself leaves the ring and details as they are; one from another node
    // closes both. The HUD hears of either.
    if (node != this) {
        displayDetailsLayerForObject(nullptr);
        dismissMenu(dislayedMenu_);
    }
    if (hudLayer_) hudLayer_->didReceiveTouchFrom(node);
}

void MapScene::displayDetailsLayerForObject(Object* object) {
    if (detailsLayer_) detailsLayer_->updateWithObject(object);
}

}  // namespace ombrelast

// What a confirmed choice of the ring menu does to the battle.

#include <limits>

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Effects/Vortex.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/NPC/NPCUnit.h"
#include "Classes/Model/PlayerProfiles/AchievementsManager.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Buoy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/DroneTower.h"
#include "Classes/Model/Towers/LoadingBar.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Menus/DetailsLayer.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"

namespace ombrelast {
namespace {

// Serves both the loading bar and the delayed finish, so the bar fills exactly as long as the
// construction takes.
constexpr float kConstructionSeconds = 1.5f;
constexpr float kVortexDepth = 5;  // it is drawn as if it lay this much farther back
constexpr int kLessIsMoreTowers = 6;

/// The turtle drone is listed among the towers, but nobody built it.
int builtTowerCount() {
    // Skips the drone, so that it does not use up one of the towers allowed by the Less Is More
    // challenge.
    return static_cast<int>(std::ranges::count_if(GameLogic::sharedLogic().getTowers(),
                                                  [](const Ref<Tower>& tower) { return !as<DroneTower>(tower); }));
}

void addSpriteToTowerContainer(Tower& tower) {
    GameLogic::sharedLogic().getTowers().emplace_back(&tower);
}

}  // namespace

// A negative amount is a payment to the player: sellTower passes the sale price with its sign
// turned.
void MapScene::spendCoins(int coins) {
    mothership_->setCredits(mothership_->getCredits() - coins);
}

void MapScene::startBuildTowerAtBuoy(Buoy& buoy, const std::string& className) {
    GameLogic& logic = GameLogic::sharedLogic();
    // A buoy already under construction is refused before any coins are taken, so a repeated
    // confirmation neither charges twice nor starts a second tower on the same spot.
    if (Utils::contains(logic.getInProduction(), &buoy)) return;
    if (ChallengeManager::sharedInstance().isActive(Challenge::kLessIsMore) && builtTowerCount() >= kLessIsMoreTowers) {
        showDefeatScreen();
    }
    spendCoins(Tower::buildCost(className));

    buoy.setVisible(true);
    dismissMenu(dislayedMenu_);
    // The production list takes its Ref before the buoy leaves the layer and the list of free
    // buoys. In the other order the last owner could be gone while the lines below still use the
    // buoy.
    logic.getInProduction().emplace_back(&buoy);
    buoy.removeFromParent();
    std::erase(logic.getBuoys(), &buoy);

    const Point spot = buoy.getPosition();
    const Ref<Vortex> vortex = Vortex::create();
    if (vortex) {
        vortex->setPosition(spot);
        gameLayer_->addChild(vortex, MapShared::calculateZOrderWithLayer(MapShared::kUnitLayer, spot.y + kVortexDepth));
    }
    if (const Ref<LoadingBar> bar = LoadingBar::createLoadingBar(kConstructionSeconds, spot)) {
        // The highest possible order keeps the bar above everything else in the game layer.
        gameLayer_->addChild(bar, std::numeric_limits<int>::max());
    }
    // The lambda runs 1.5 seconds after this method has returned, so it holds Refs to the buoy and
    // the vortex and its own copy of the class name.
    const auto finishBuildTowerForBuoyDelegate = [this, site = Ref<Buoy>(&buoy), vortex, className] {
        finishBuildTowerForBuoy(*site, vortex, className);
    };
    // The delay runs on constructionTimer_ and not on the buoy, which has left the scene. It also
    // lets cancelConstructions stop every pending tower with one call.
    constructionTimer_->runAction(
        tagged(kConstructionActionTag, sequence(delay(kConstructionSeconds), call(finishBuildTowerForBuoyDelegate))));
    SoundManager::playEffect("construction_sound.mp3", SOUND_FX_GROUP::Interface);
}

// Turns a construction site into a tower. The buoy leaves the production list first, and a null
// vortex is accepted, as its creation may have failed. Returns null when the class name yields no
// tower.
Ref<Tower> MapScene::finishBuildTowerForBuoy(Buoy& buoy, Vortex* vortex, const std::string& className) {
    GameLogic& logic = GameLogic::sharedLogic();
    std::erase(logic.getInProduction(), &buoy);
    if (vortex) vortex->spawnAndRemove();

    Ref<Tower> tower = Tower::createTowerWithName(className);
    if (!tower) return nullptr;
    tower->setPosition(buoy.getPosition());
    addToGameLayer(*tower);
    addSpriteToTowerContainer(*tower);
    // An empty sound name means that the tower is built in silence.
    if (const std::string sound = tower->towerBuiltSound(); !sound.empty()) {
        SoundManager::playEffect(sound, SOUND_FX_GROUP::Voices);
    }
    // The tower is already in the list at this point, so a size of 1 means that it is the only
    // one. The hint belongs to map 2 and appears only while the game is teaching.
    if (isTeaching() && logic.getMapNumber() == 2 && logic.getTowers().size() == 1) suggestUpgrading(*tower);
    return tower;
}

void MapScene::suggestUpgrading(const Tower& tower) {
    constexpr float kGap = 30;
    const Size map = kMapSize * typeDevice();
    // The tooltip goes on the side facing the middle of the map, so that it has room. A tower in
    // the right half gets it on its left, 30 units away before scaling by typeDevice, with the
    // arrow pointing right to the tower.
    const bool onTheLeft = tower.getPositionX() > map.width / 2;
    const Ref<Node> tooltip =
        Shared::createTooltip(true, localized("TUTORIAL_BOX_TOWER_UPGRADES"),
                              tower.getPosition() + Point(onTheLeft ? -kGap : kGap, 0) * typeDevice(),
                              onTheLeft ? TUTORIAL_BOX_ARROW_POS::Right : TUTORIAL_BOX_ARROW_POS::Left);
    toolTips_.set(ToolTip::toolTipUpgradeTowers, tooltip);
    gameLayer_->addChild(tooltip, MapShared::calculateZOrderWithLayer(BattleLayer::kOverlay, map.height));
}

void MapScene::suggestSecondTower(const Node& firstSpot) {
    GameLogic& logic = GameLogic::sharedLogic();
    // These checks come before the flag is touched, so a call on another map or with a tower
    // already standing does not use up the hint.
    if (!isTeaching() || logic.getMapNumber() != 1 || !logic.getTowers().empty()) return;
    // The exchange sets the flag and returns its old value, so the hint appears at most once for
    // this scene. The check for an empty list is also needed because std::ranges::min requires at
    // least one element.
    if (std::exchange(buildTooltipShown_, true) || logic.getBuoys().empty()) return;

    const Ref<Buoy> nearest = std::ranges::min(logic.getBuoys(), {}, [&](const Ref<Buoy>& buoy) {
        // Squared distances order the buoys just as true distances would, without a square root.
        return buoy->getPosition().distanceSquared(firstSpot.getPosition());
    });
    const Rect box = nearest->boundingBox();
    showMapTooltip(ToolTip::toolTipBuildTower, "TUTORIAL_BOX_BUILD_TOWERS_2", {box.maxX(), box.midY()},
                   TUTORIAL_BOX_ARROW_POS::Left);
}

void MapScene::upgradeTower(Tower& tower, int level) {
    tower.upgradeToLevel(level);
    dismissMenu(dislayedMenu_);
    AchievementsManager::sharedManager().upgradeTower(&tower, level);
}

// Shorthand for one step up: a tower at level 2 is taken to level 3 by the other overload.
void MapScene::upgradeTower(Tower& tower) {
    upgradeTower(tower, tower.level() + 1);
}

// Position and price are read while the tower still exists, because removeTower may destroy it. A
// new buoy then makes the same spot available again.
void MapScene::sellTower(Tower& tower) {
    dismissMenu(dislayedMenu_);
    const Point spot = tower.getPosition();
    spendCoins(-tower.sellPrice());
    removeTower(tower);
    addBuoyAt(spot);
}

void MapScene::removeTower(Tower& tower) {
    // The tower list still holds its Ref while the tower leaves the layer, which keeps the address
    // valid for the erase. After that the reference must not be used.
    tower.removeFromParent();
    std::erase(GameLogic::sharedLogic().getTowers(), &tower);
}

// Charges the power's price, gives the power to the tower and refreshes the menu, which then shows
// the new state. The cost is read before the purchase changes the power.
void MapScene::buyPower(TowerPower& power, Tower& tower) {
    spendCoins(power.getCost());
    tower.buyPower(power);
    updatePowerUpgradeMenuForTower(tower);
}

void MapScene::upgradePower(TowerPower& power, Tower& tower) {
    spendCoins(power.getCost());
    tower.upgradePower(power);
    updatePowerUpgradeMenuForTower(tower);
}

// A is the first entry of the tower's powers and B the second, for buying and upgrading alike, so
// the order of that list decides what each button does.
void MapScene::buyPowerAforTower(Tower& tower) {
    buyPower(*tower.getPowers().at(0), tower);
}

void MapScene::buyPowerBforTower(Tower& tower) {
    buyPower(*tower.getPowers().at(1), tower);
}

void MapScene::upgradePowerAforTower(Tower& tower) {
    upgradePower(*tower.getPowers().at(0), tower);
}

void MapScene::upgradePowerBforTower(Tower& tower) {
    upgradePower(*tower.getPowers().at(1), tower);
}

// Hires a unit from the submenu and returns whether it worked. Path, unit and its init are checked
// before any payment, so a failed hire costs nothing and leaves the menu open.
bool MapScene::buyNPCUnitFromSubmenu(const SubMenuElement& element) {
    const std::string& className = element.getSpawnedClass();
    PathFinder* path = element.getNPCPath();
    const Ref<NPCUnit> unit = as<NPCUnit>(ManageObjectName::newHiredUnitWithName(className));
    if (!path || !unit || !unit->initEnemy()) {
        logWarning("\"%s\" cannot be hired: %s", className.c_str(), path ? "NPC Unit null" : "its shop has no path");
        return false;
    }

    // The element decides the currency: toes come from the player's profile, coins from the ship's
    // credits of this battle.
    if (element.isToePriced()) {
        PlayerProfile& profile = PlayerProfile::sharedInstance();
        profile.setVoodooToesBalance(profile.getVoodooToesBalance() - element.getCost());
    } else {
        spendCoins(element.getCost());
    }
    SoundManager::playClick();
    SoundManager::playEffect(
        className.starts_with("NPCFriendlyPirate") ? "hiring_npc_pirate.mp3" : "hiring_npc_native.mp3",
        SOUND_FX_GROUP::General);

    unit->setPath(path);
    unit->setPosition(path->getSmoothPathPointAtIndex(0));
    addToGameLayer(*unit);
    unit->resumeFollowingPath();
    GameLogic::sharedLogic().getNPCUnits().push_back(unit);
    // Dismissed last, because the class name, the path and the cost are all taken from an element
    // of this menu.
    dismissMenu(dislayedMenu_);
    return true;
}

void MapScene::towerWillUpgrade(Tower&) {
    toolTips_.hide(ToolTip::toolTipUpgradeTowers);
}

// Shows the details again for the same tower, so that the panel reflects its new level.
void MapScene::towerDidUpgrade(Tower& tower) {
    displayDetailsLayerForObject(&tower);
}

// Closes the details only if they show the tower that is leaving. Details of another object stay
// open.
void MapScene::towerWillLeave(Tower& tower) {
    if (detailsLayer_ && detailsLayer_->getObject() == &tower) displayDetailsLayerForObject(nullptr);
}

}  // namespace ombrelast

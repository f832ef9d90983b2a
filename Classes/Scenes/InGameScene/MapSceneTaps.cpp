// A tap on the map: what it has touched, and the one thing that it then does.

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/LootShip.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/Mothership/TreasureChest.h"
#include "Classes/Model/NPC/BuildingNPCBase.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Buoy.h"
#include "Classes/Model/Towers/DroneTower.h"
#include "Classes/Scenes/InGameScene/HitTests.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Menus/RotaCannonSubMenu.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"
#include "Classes/Scenes/InGameScene/PropTaps.h"

namespace ombrelast {
namespace {

// Decides what a tap on the map means and carries it out. layerPanZoomClickedAtPoint first lets an
// open cannon ring take the tap, then has identifyTap name the object under it. aimWithTap may use
// the tap up for a power or a selected plane; only if it doesn't will reactToTap open a menu or
// act on the object. The menu that was open before is remembered across the reaction, so that it
// can be closed without touching a new one.
constexpr Size kTowerTapSize{72, 72};
constexpr CCRange kShipVoices{1, 11};
constexpr int kHeroFlareTutorial = 29;

}  // namespace

struct MapScene::Tap {
    // Handled stands for a tap that needs no further reaction: a prop has already dealt with it,
    // or it hit a drone tower or the object whose menu is open.
    enum class Kind { LootShip, Shop, Chest, Mothership, Buoy, Tower, Handled, Empty };

    Point point;
    Kind kind;
    // Stays null for the mothership, for props and for empty places.
    Node* object = nullptr;
};

void MapScene::layerPanZoomClickedAtPoint(CCLayerPanZoom&, Point point, int, Point) {
    // Comes before every early return, so the ship answers even when the ring or an aimed power
    // takes the tap.
    if (mothership_->boundingBox().containsPoint(point)) {
        SoundManager::playNotRepeatingRandomEffect("pirate_ship_%02d.mp3", kShipVoices, SOUND_FX_GROUP::Sparse,
                                                   "MOTHERSHIP_TOUCH");
    }
    if (rotaCannonMenu_) {
        if (rotaCannonMenu_->getOpenedByShipTouch()) return rotaCannonMenu_->endShipTouch(rotaCannonTouch_);
        // With the ring open for another reason, taps go on to the map only while a menu is up as
        // well.
        if (!dislayedMenu_) return;
    }

    const Tap tap = identifyTap(point);
    // A shop outranks aiming: targeting ends here, so that aimWithTap doesn't fire a power at the
    // shop.
    if (tap.kind == Tap::Kind::Shop) endTargeting();
    if (aimWithTap(tap)) return;

    // The reaction may replace dislayedMenu_. This reference keeps the old menu alive and makes
    // sure that it, not the new one, is dismissed.
    const Ref<SubMenuLayer> menuBefore = dislayedMenu_;
    reactToTap(tap);
    dismissMenu(menuBefore);
    displayDetailsLayerForObject(tap.object);
    if (!isTargeting()) didReceiveTouchFrom(this);
}

// The order of the tests is the priority where objects overlap: a chest in front of the ship is
// picked up, and the ship isn't touched.
MapScene::Tap MapScene::identifyTap(Point point) {
    using Kind = Tap::Kind;
    GameLogic& logic = GameLogic::sharedLogic();
    const Node* menuSource = dislayedMenu_ ? dislayedMenu_->getSourceObject() : nullptr;

    LootShip* loot = logic.getLootShip();
    if (loot && loot->getSurrendering() &&
        touchDetectorWithObjectPosition(loot->getPosition(), loot->boundingBox(), point)) {
        return {point, Kind::LootShip, loot};
    }
    Node* shop = touchedObjectWithContainer(logic.getBuildingsNPC(), point);
    // A shop that is still locked by a lesson, or whose menu is open, doesn't stop the search; the
    // tap falls through to what lies beneath.
    if (shopHintsAllowed_ && shop && shop != menuSource) return {point, Kind::Shop, shop};
    if (Node* chest = touchedObjectWithContainer(logic.getCoinDrops(), point)) return {point, Kind::Chest, chest};
    if (mothership_->boundingBox().containsPoint(point)) return {point, Kind::Mothership};

    if (buildTapsAllowed_) {
        if (Node* buoy = touchedObjectWithContainer(logic.getBuoys(), point)) {
            // A second tap on a buoy with an open menu counts as Handled: nothing new opens, and
            // the caller dismisses the old menu, so the tap closes it.
            return {point, buoy == menuSource ? Kind::Handled : Kind::Buoy, buoy};
        }
        if (Node* tower = touchedObjectWithContainer(logic.getTowers(), point, kTowerTapSize * typeDevice())) {
            return {point, tower == menuSource || as<DroneTower>(tower) ? Kind::Handled : Kind::Tower, tower};
        }
    }
    // tapProps acts on the prop at once, so this happens even if the tap is then used for aiming.
    return {point, tapProps(logic.getVisualProps(), levelFileName_, point) ? Kind::Handled : Kind::Empty};
}

// Returns true when the tap is used up and must not reach reactToTap.
bool MapScene::aimWithTap(const Tap& tap) {
    using Kind = Tap::Kind;
    if (pirateTargetingActive_) {
        // A tap on the own ship fires nothing and leaves the aiming on.
        if (tap.kind == Kind::Mothership) return true;
        const bool needsOpenWater = piratePowerType_ != PiratePowerType::Bombard;
        // Bombard may be aimed at towers and buoys; the other pirate powers may not.
        const bool blocked = needsOpenWater && (tap.kind == Kind::Tower || tap.kind == Kind::Buoy);
        if (!blocked && launchPiratePowerWithTargetPosition(tap.point)) return true;
        if (needsOpenWater) showPowerUnavailableAt(tap.point);
    } else if (relicTargetingActive_ && launchRelicPowerWithType(relicType_, tap.point)) {
        return true;
    }

    // A refused launch ends up here too. With no plane selected the tap is swallowed while aiming
    // is on, so the player can try another place.
    if (!selectedPlane_) return isTargeting();
    selectedPlane_->mapTappedAt(tap.point);
    setSelectedPlane(nullptr);
    toolTips_.hide(ToolTip::toolTipFlyingAceFlare2);
    PlayerProfile::sharedInstance().tutorialSeen(kHeroFlareTutorial);
    return true;
}

// The casts rely on identifyTap having paired each kind with an object of the matching class.
void MapScene::reactToTap(const Tap& tap) {
    switch (tap.kind) {
        case Tap::Kind::Chest: return pickupChest(*as<TreasureChest>(tap.object));
        case Tap::Kind::Tower: return towerTapped(*as<Tower>(tap.object), tap.point);
        case Tap::Kind::Buoy: return buoyTapped(*as<Buoy>(tap.object), tap.point);
        case Tap::Kind::Empty: return touchEmptyAreaWithPoint(tap.point);
        case Tap::Kind::Mothership: return mothershipTouched();
        case Tap::Kind::LootShip:
            as<LootShip>(tap.object)->tapped();
            return SoundManager::playEffect("loot_ship_captured.mp3", SOUND_FX_GROUP::Interface);
        case Tap::Kind::Shop:
            displayNPCMenuForShop(*as<BuildingNPCBase>(tap.object));
            toolTips_.hide(ToolTip::toolTipHireNPCs);
            return;
        case Tap::Kind::Handled: return;
    }
}

void MapScene::towerTapped(Tower& tower, Point point) {
    closeRotaCannonMenu();
    hudLayer_->closeNextWaveDialogWithRemoveItems(true);
    if (tower.tapped()) {
        displayUpgradeMenuForTower(tower);
        // Has to follow the menu's opening, since the scroll check does nothing when no menu is
        // shown.
        checkTouchLocationForScrollingView(point);
    }
    toolTips_.hide(ToolTip::toolTipUpgradeTowers);
    SoundManager::playEffect("strategic_point.mp3", SOUND_FX_GROUP::Interface);
}

void MapScene::buoyTapped(Buoy& buoy, Point point) {
    closeRotaCannonMenu();
    hudLayer_->closeNextWaveDialogWithRemoveItems(true);
    displayBuildMenuForBuoy(buoy);
    checkTouchLocationForScrollingView(point);
    SoundManager::playEffect("strategic_point.mp3", SOUND_FX_GROUP::Interface);
    // hide() is asked first, so only taps that really took the tooltip down are counted. The
    // second of them brings the start button's tip, and later ones don't repeat it.
    if (toolTips_.hide(ToolTip::toolTipBuildTower) && ++buildTooltipTaps_ == 2) hudLayer_->createStartButtonMiniTip();
}

}  // namespace ombrelast

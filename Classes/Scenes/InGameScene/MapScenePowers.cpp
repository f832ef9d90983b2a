// The modes in which the next touch on the map aims something: a relic, a pirate power, the ship's cannon or the hero.

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/Spriter/SpriterAnimMenuItemToggle.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/Mothership/PiratePower.h"
#include "Classes/Model/Mothership/Relics/KrakenPower.h"
#include "Classes/Model/Mothership/Relics/RockPower.h"
#include "Classes/Model/Mothership/Relics/SeaFogPower.h"
#include "Classes/Model/Mothership/Relics/TreasurePower.h"
#include "Classes/Model/Mothership/Relics/TwisterPower.h"
#include "Classes/Model/PlayerProfiles/AchievementsManager.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Props/VisualProp.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Effects/Auras.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/PiratePowersMenu.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Menus/RotaCannonSubMenu.h"

namespace ombrelast {
namespace {

constexpr int kAuraZ = 100;
constexpr float kTurtleTooltipDelay = 0.2f;

// Positions are in design units and are multiplied by the device factor before use.
struct AimingTooltip {
    ToolTip step;
    const char* key;
    Point position;
    TUTORIAL_BOX_ARROW_POS arrow;
};
// A step passed to showAimingTooltip needs a row here, since the result of the lookup is used
// directly.
constexpr AimingTooltip kAimingTooltips[] = {
    {ToolTip::toolTipKrakenDeploy, "TUTORIAL_BOX_CALL_KRAKEN", {204, 615}, TUTORIAL_BOX_ARROW_POS::Left},
    {ToolTip::toolTipTwisterDeploy, "TUTORIAL_BOX_CALL_TWISTER", {654, 270}, TUTORIAL_BOX_ARROW_POS::Left},
    {ToolTip::toolTipTurtleLaunch, "TUTORIAL_BOX_TURTLE_POWER_LAUNCH", {304, 520}, TUTORIAL_BOX_ARROW_POS::Left},
    {ToolTip::toolTipBarrageLaunch, "TUTORIAL_BOX_BARRAGE_LAUNCH", {804, 460}, TUTORIAL_BOX_ARROW_POS::Right},
    {ToolTip::toolTipRotaCannonAim, "TUTORIAL_BOX_ROTA_CANNON_AIM", {790, 450}, TUTORIAL_BOX_ARROW_POS::Left},
};

bool isInStock(RelicPowerType type) {
    return PlayerProfile::sharedInstance().getRelicPowerAmountOfType(type) > 0;
}

}  // namespace

// The tooltip is registered under its step, so that hiding that step later finds it. Its vertical
// position decides its order within the overlay layer.
void MapScene::showMapTooltip(ToolTip step, std::string_view textKey, Point position, TUTORIAL_BOX_ARROW_POS arrow) {
    const Ref<Node> tooltip = Shared::createTooltip(true, localized(textKey), position, arrow);
    toolTips_.set(step, tooltip);
    mapLayer_->addChild(tooltip, MapShared::calculateZOrderWithLayer(BattleLayer::kOverlay, position.y));
}

void MapScene::showAimingTooltip(ToolTip step) {
    const AimingTooltip& tooltip = *std::ranges::find(kAimingTooltips, step, &AimingTooltip::step);
    const Point position = tooltip.position * typeDevice();
    showMapTooltip(step, tooltip.key, position, tooltip.arrow);
    // For the twister the view scrolls to the bottom of the map at the tooltip's horizontal
    // position; for other steps it scrolls to the tooltip itself.
    scrollToPoint(step == ToolTip::toolTipTwisterDeploy ? Point(position.x, 0) : position);
}

void MapScene::showPowerUnavailableAt(Point point) {
    if (const auto cross = makeAura<PowerUnavailableAura>(point)) mapLayer_->addChild(cross, kAuraZ);
}

// Can be called when nothing is being aimed, and also while there is no HUD.
void MapScene::endTargeting() {
    disableSelectionOfPiratePowerDeployment();
    disableSelectionOfRelicDeployment();
    if (RelicPowersMenu* menu = hudLayer_ ? hudLayer_->relicPowersMenu() : nullptr) menu->closeRelics();
}

// Relics

void MapScene::enableSelectionOfRelicWithType(RelicPowerType type) {
    // The next touch can aim only one thing, so the pirate power and the hero give way before the
    // relic takes over.
    disableSelectionOfPiratePowerDeployment();
    disablePlaneSelection();
    relicTargetingActive_ = true;
    relicType_ = type;
    // Aiming starts even with an empty stock, with the shop opened alongside. The stock is tested
    // again at launch, after the player may have bought.
    if (!isInStock(type)) openMiniVoodooShop();
    // Hiding reports whether the tooltip was showing, so the aiming step follows only if the
    // player came from the step before it.
    if (toolTips_.hide(ToolTip::toolTipKraken) && isTeaching()) showAimingTooltip(ToolTip::toolTipKrakenDeploy);
    if (toolTips_.hide(ToolTip::toolTipTwister) && isTeaching()) showAimingTooltip(ToolTip::toolTipTwisterDeploy);
}

// Only the flag is cleared; relicType_ keeps its last value and says nothing by itself about
// whether a relic is being aimed.
void MapScene::disableSelectionOfRelicDeployment() {
    relicTargetingActive_ = false;
}

bool MapScene::areRelicPowersFree() {
    return UserDefaults::shared().getBool(Setting::kFreeRelicPowers);
}

// Returns true only if the relic fired. An empty stock ends the aiming, unless relics are free; a
// refused point or a battle not yet started leaves it on, so that the player can touch elsewhere.
// Both failures mark the point with a cross.
bool MapScene::launchRelicPowerWithType(RelicPowerType type, Point point) {
    if (!isInStock(type) && !areRelicPowersFree()) {
        disableSelectionOfRelicDeployment();
        showPowerUnavailableAt(point);
        return false;
    }
    RelicPower* power = relicPower(type);
    // The power is asked to fire last, because firing has effects: the battle must be running and
    // the power must exist before it is tried.
    if (GameLogic::sharedLogic().getGameState() != GameState::Started || !power || !power->fireWithPosition(point)) {
        showPowerUnavailableAt(point);
        return false;
    }

    disableSelectionOfRelicDeployment();
    hudLayer_->didFireRelic(type);
    if (const auto glow = makeAura<RelicPowerActivationAura>(point)) mapLayer_->addChild(glow, kAuraZ);
    // At most one of the two steps is hidden here, and the pause of the guided step ends only if
    // one of them was showing.
    if (toolTips_.hide(ToolTip::toolTipKrakenDeploy) || toolTips_.hide(ToolTip::toolTipTwisterDeploy))
        tutorialPause(false);
    if (const RelicPowersMenu* menu = hudLayer_->relicPowersMenu()) {
        for (SpriterAnimMenuItemToggle* button : menu->buttons()) button->enable();
    }
    AchievementsManager::sharedManager().usedRelic(type);
    return true;
}

RelicPower* MapScene::relicPower(RelicPowerType type) const {
    switch (type) {
        case RelicPowerType::Kraken: return krakenPower_;
        case RelicPowerType::Rocks: return rockPower_;
        case RelicPowerType::SeaFog: return seaFogPower_;
        case RelicPowerType::Twister: return twisterPower_;
        case RelicPowerType::Treasure: return treasurePower_;
    }
    return nullptr;
}

// Gives null for rocks and sea fog, although both can be launched. Launching therefore uses
// relicPower, which knows all five.
RelicPower* MapScene::getRelicPowerOfType(RelicPowerType type) const {
    return type == RelicPowerType::Rocks || type == RelicPowerType::SeaFog ? nullptr : relicPower(type);
}

// Each prop keeps a circle around its centre clear. With a distance of 50, a point 49 away is
// refused and one exactly 50 away is accepted. A map without props accepts any point.
bool MapScene::isPointValidForKrakenPower(Point point) const {
    return std::ranges::none_of(GameLogic::sharedLogic().getVisualProps(), [&](const Ref<VisualProp>& prop) {
        return prop->boundingBox().center().distance(point) < prop->powerSpawningDistance();
    });
}

// Pirate powers

void MapScene::enableSelectionOfPiratePowerWithType(PiratePowerType type) {
    disableSelectionOfRelicDeployment();
    disablePlaneSelection();
    // Passing None leaves the mode off, so this method can also end the aiming.
    pirateTargetingActive_ = type != PiratePowerType::None;
    piratePowerType_ = type;
    if (toolTips_.hide(ToolTip::toolTipTurtleHUD) && isTeaching()) {
        runAction(
            sequence(delay(kTurtleTooltipDelay), call([this] { showAimingTooltip(ToolTip::toolTipTurtleLaunch); })));
    }
    // The type is tested first, so that choosing another power does not hide the barrage tooltip.
    if (type == PiratePowerType::Bombard && toolTips_.hide(ToolTip::toolTipBarrage) && isTeaching()) {
        showAimingTooltip(ToolTip::toolTipBarrageLaunch);
    }
}

void MapScene::disableSelectionOfPiratePowerDeployment() {
    pirateTargetingActive_ = false;
    piratePowerType_ = PiratePowerType::None;
    if (PiratePowersMenu* menu = hudLayer_ ? hudLayer_->piratePowersMenu() : nullptr) menu->unselectAll();
}

// Returns true only if a power fired. On a refusal the mode stays on and the next touch can try
// again.
bool MapScene::launchPiratePowerWithTargetPosition(Point point) {
    if (!pirateTargetingActive_) return false;
    switch (piratePowerType_) {
        case PiratePowerType::None: return false;
        case PiratePowerType::Drone:
            // The drone needs a point in the water and off the ship. Both are tested before the
            // power is asked to fire.
            if (mothership_->boundingBox().containsPoint(point) || !MapShared::pointIsInsideWaterAreas(point) ||
                !dronePower_->fireWithTargetPosition(point)) {
                return false;
            }
            toolTips_.hide(ToolTip::toolTipTurtleLaunch);
            break;
        case PiratePowerType::Bombard:
            if (toolTips_.hide(ToolTip::toolTipBarrageLaunch)) tutorialPause(false);
            if (!bombardPower_->fireWithTargetPosition(point)) return false;
            break;
    }
    // The fields are cleared here instead of through the disabling method, which would also
    // unselect the menu's buttons; the HUD is told of the shot separately.
    pirateTargetingActive_ = false;
    piratePowerType_ = PiratePowerType::None;
    hudLayer_->didFirePiratePower();
    return true;
}

PiratePower* MapScene::getPiratePowerOfType(PiratePowerType type) const {
    if (type == PiratePowerType::Bombard) return bombardPower_;
    return type == PiratePowerType::Drone ? dronePower_.get() : nullptr;
}

// The ship's cannon

void MapScene::createRotaCannonMenu() {
    // An open ring is closed before its successor is stored, and any aiming ends so that the next
    // touch belongs to the cannon alone.
    closeRotaCannonMenu();
    if (isTargeting()) endTargeting();
    rotaCannonMenu_ = RotaCannonSubMenu::createRotaCannonSubMenu();
    if (rotaCannonMenu_) mapLayer_->addChild(rotaCannonMenu_, kSubMenuZ);
}

void MapScene::setRotaCannonTouch(bool enabled) {
    if (rotaCannonMenu_) rotaCannonMenu_->setTouchAllowed(enabled);
}

void MapScene::closeRotaCannonMenu() {
    if (rotaCannonMenu_) rotaCannonMenu_->close();
}

void MapScene::rotaCannonMenuClosing(RotaCannonSubMenu& menu) {
    // The comparison keeps a ring that closes late from clearing the reference to a newer one.
    if (rotaCannonMenu_ == &menu) rotaCannonMenu_ = nullptr;
}

void MapScene::mothershipTouched() {
    // The tooltip is hidden in any case, but the guided step follows only on a level not yet
    // completed. The cannon is then set up before its ring is created.
    if (toolTips_.hide(ToolTip::toolTipRotaCannon) &&
        !PlayerProfile::sharedInstance().hasCompletedlevel(levelFileName_)) {
        showAimingTooltip(ToolTip::toolTipRotaCannonAim);
        mothership_->setupRotaCannon();
    }
    createRotaCannonMenu();
    Shared::doJellyBounceForItem(mothership_);
}

void MapScene::layerPanZoomMouseDownAtPosition(CCLayerPanZoom&, Point point) {
    // While either ring is open, a touch on the ship does not open another.
    if (rotaCannonMenu_ || dislayedMenu_ || !mothership_->boundingBox().containsPoint(point)) return;
    // The ring would put away the power that a guided step tells the player to fire.
    if (tutorialPaused_ && isTargeting()) return;
    mothershipTouched();
    // The ring is tested again because its creation may have failed.
    if (rotaCannonMenu_) rotaCannonMenu_->setOpenedByShipTouch(true);
}

// Lets one drag open the ring and aim: the first update begins the touch in the ring. Moves are
// passed on only outside the ship's box, so a finger still resting on the ship does not aim.
void MapScene::layerPanZoomTouchPositionUpdated(CCLayerPanZoom& layer, Touch& touch) {
    const Ref<RotaCannonSubMenu> menu = rotaCannonMenu_;  // the touch may close it
    if (!menu) return;
    if (!menu->getTouchActive()) menu->ccTouchBegan(touch);
    if (!mothership_->boundingBox().containsPoint(layer.convertToNodeSpace(touch.getLocation()))) {
        menu->ccTouchMoved(touch);
    }
    rotaCannonTouch_ = &touch;
}

// The hero

void MapScene::setSelectedPlane(HeroPlane* plane) {
    // Selecting a hero ends the aiming of powers, just as aiming a power deselects the hero.
    // Ending the aiming does not touch this field, so the new selection survives.
    selectedPlane_ = plane;
    endTargeting();
}

void MapScene::disablePlaneSelection() {
    // The field is emptied before the plane is told, so code run from there already finds no hero
    // selected.
    if (HeroPlane* plane = std::exchange(selectedPlane_, nullptr)) plane->unselected();
}

}  // namespace ombrelast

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

struct AimingTooltip {
    ToolTip step;
    const char* key;
    Point position;
    TUTORIAL_BOX_ARROW_POS arrow;
};
constexpr AimingTooltip kAimingTooltips[] = {
    {ToolTip::KrakenDeploy, "TUTORIAL_BOX_CALL_KRAKEN", {204, 615}, TUTORIAL_BOX_ARROW_POS::Left},
    {ToolTip::TwisterDeploy, "TUTORIAL_BOX_CALL_TWISTER", {654, 270}, TUTORIAL_BOX_ARROW_POS::Left},
    {ToolTip::TurtleLaunch, "TUTORIAL_BOX_TURTLE_POWER_LAUNCH", {304, 520}, TUTORIAL_BOX_ARROW_POS::Left},
    {ToolTip::BarrageLaunch, "TUTORIAL_BOX_BARRAGE_LAUNCH", {804, 460}, TUTORIAL_BOX_ARROW_POS::Right},
    {ToolTip::RotaCannonAim, "TUTORIAL_BOX_ROTA_CANNON_AIM", {790, 450}, TUTORIAL_BOX_ARROW_POS::Left},
};

bool isInStock(RelicPowerType type) {
    return PlayerProfile::sharedInstance().getRelicPowerAmountOfType(type) > 0;
}

}  // namespace

void MapScene::showMapTooltip(ToolTip step, std::string_view textKey, Point position, TUTORIAL_BOX_ARROW_POS arrow) {
    const Ref<Node> tooltip = Shared::createTooltip(true, localized(textKey), position, arrow);
    toolTips_.set(step, tooltip);
    mapLayer_->addChild(tooltip, MapShared::calculateZOrderWithLayer(BattleLayer::kOverlay, position.y));
}

void MapScene::showAimingTooltip(ToolTip step) {
    const AimingTooltip& tooltip = *std::ranges::find(kAimingTooltips, step, &AimingTooltip::step);
    const Point position = tooltip.position * typeDevice();
    showMapTooltip(step, tooltip.key, position, tooltip.arrow);
    scrollToPoint(step == ToolTip::TwisterDeploy ? Point(position.x, 0) : position);
}

void MapScene::showPowerUnavailableAt(Point point) {
    if (const auto cross = makeAura<PowerUnavailableAura>(point)) mapLayer_->addChild(cross, kAuraZ);
}

void MapScene::endTargeting() {
    disableSelectionOfPiratePowerDeployment();
    disableSelectionOfRelicDeployment();
    if (RelicPowersMenu* menu = hudLayer_ ? hudLayer_->relicPowersMenu() : nullptr) menu->closeRelics();
}

// Relics

void MapScene::enableSelectionOfRelicWithType(RelicPowerType type) {
    disableSelectionOfPiratePowerDeployment();
    disablePlaneSelection();
    targetingRelic_ = type;
    if (!isInStock(type)) openMiniVoodooShop();
    if (toolTips_.hide(ToolTip::Kraken) && isTeaching()) showAimingTooltip(ToolTip::KrakenDeploy);
    if (toolTips_.hide(ToolTip::Twister) && isTeaching()) showAimingTooltip(ToolTip::TwisterDeploy);
}

void MapScene::disableSelectionOfRelicDeployment() {
    targetingRelic_.reset();
}

bool MapScene::areRelicPowersFree() {
    return UserDefaults::shared().getBool(Setting::kFreeRelicPowers);
}

bool MapScene::launchRelicPowerWithType(RelicPowerType type, Point point) {
    if (!isInStock(type) && !areRelicPowersFree()) {
        disableSelectionOfRelicDeployment();
        showPowerUnavailableAt(point);
        return false;
    }
    RelicPower* power = relicPower(type);
    if (GameLogic::sharedLogic().getGameState() != GameState::Started || !power || !power->fireWithPosition(point)) {
        showPowerUnavailableAt(point);
        return false;
    }

    disableSelectionOfRelicDeployment();
    hudLayer_->didFireRelic(type);
    if (const auto glow = makeAura<RelicPowerActivationAura>(point)) mapLayer_->addChild(glow, kAuraZ);
    if (toolTips_.hide(ToolTip::KrakenDeploy) || toolTips_.hide(ToolTip::TwisterDeploy)) tutorialPause(false);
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

RelicPower* MapScene::getRelicPowerOfType(RelicPowerType type) const {
    return type == RelicPowerType::Rocks || type == RelicPowerType::SeaFog ? nullptr : relicPower(type);
}

bool MapScene::isPointValidForKrakenPower(Point point) const {
    return std::ranges::none_of(GameLogic::sharedLogic().getVisualProps(), [&](const Ref<VisualProp>& prop) {
        return prop->boundingBox().center().distance(point) < prop->powerSpawningDistance();
    });
}

// Pirate powers

void MapScene::enableSelectionOfPiratePowerWithType(PiratePowerType type) {
    disableSelectionOfRelicDeployment();
    disablePlaneSelection();
    targetingPiratePower_ = type;
    if (toolTips_.hide(ToolTip::TurtleHUD) && isTeaching()) {
        runAction(sequence(delay(kTurtleTooltipDelay), call([this] { showAimingTooltip(ToolTip::TurtleLaunch); })));
    }
    if (type == PiratePowerType::Bombard && toolTips_.hide(ToolTip::Barrage) && isTeaching()) {
        showAimingTooltip(ToolTip::BarrageLaunch);
    }
}

void MapScene::disableSelectionOfPiratePowerDeployment() {
    targetingPiratePower_ = PiratePowerType::None;
    if (PiratePowersMenu* menu = hudLayer_ ? hudLayer_->piratePowersMenu() : nullptr) menu->unselectAll();
}

bool MapScene::launchPiratePowerWithTargetPosition(Point point) {
    switch (targetingPiratePower_) {
        case PiratePowerType::None: return false;
        case PiratePowerType::Drone:
            if (mothership_->boundingBox().containsPoint(point) || !MapShared::pointIsInsideWaterAreas(point) ||
                !dronePower_->fireWithTargetPosition(point)) {
                return false;
            }
            toolTips_.hide(ToolTip::TurtleLaunch);
            break;
        case PiratePowerType::Bombard:
            if (toolTips_.hide(ToolTip::BarrageLaunch)) tutorialPause(false);
            if (!bombardPower_->fireWithTargetPosition(point)) return false;
            break;
    }
    targetingPiratePower_ = PiratePowerType::None;
    hudLayer_->didFirePiratePower();
    return true;
}

PiratePower* MapScene::getPiratePowerOfType(PiratePowerType type) const {
    if (type == PiratePowerType::Bombard) return bombardPower_;
    return type == PiratePowerType::Drone ? dronePower_.get() : nullptr;
}

// The ship's cannon

void MapScene::createRotaCannonMenu() {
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
    if (rotaCannonMenu_ == &menu) rotaCannonMenu_ = nullptr;
}

void MapScene::mothershipTouched() {
    if (toolTips_.hide(ToolTip::RotaCannon) && !PlayerProfile::sharedInstance().hasCompletedlevel(levelFileName_)) {
        showAimingTooltip(ToolTip::RotaCannonAim);
        mothership_->setupRotaCannon();
    }
    createRotaCannonMenu();
    Shared::doJellyBounceForItem(mothership_);
}

void MapScene::layerPanZoomMouseDownAtPosition(CCLayerPanZoom&, Point point) {
    if (rotaCannonMenu_ || dislayedMenu_ || !mothership_->boundingBox().containsPoint(point)) return;
    // The ring would put away the power that a guided step tells the player to fire.
    if (tutorialPaused_ && isTargeting()) return;
    mothershipTouched();
    if (rotaCannonMenu_) rotaCannonMenu_->setOpenedByShipTouch(true);
}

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
    selectedPlane_ = plane;
    endTargeting();
}

void MapScene::disablePlaneSelection() {
    if (HeroPlane* plane = std::exchange(selectedPlane_, nullptr)) plane->unselected();
}

}  // namespace ombrelast

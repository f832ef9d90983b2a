/*
 * Handles the selection of a plane and the orders the player gives it by tapping the map.
 * Selecting registers the plane with the scene and lights up its HUD icon and area marker; a tap
 * on the map then moves the influence centre and schedules the deselection a moment later. The
 * plane's own isSelected_ and the scene's selected plane are set separately and have to be kept in
 * step.
 */
#include "Classes/Application/Configuration.h"
#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {

namespace {

constexpr int kButtonTutorial = 28;
constexpr int kFlareTutorial = 29;
constexpr float kHighlightSeconds = 0.1f;
constexpr float kDeselectSeconds = 0.2f;

}  // namespace

void HeroPlane::selected() {
    MapScene* scene = GameLogic::sharedLogic().getMapScene();
    if (!scene) return;
    const Menu* buttons = scene->getHUDLayer()->getHeroIconMenu();
    // A disabled menu blocks the selection, but a missing one does not.
    if (buttons && !buttons->isEnabled()) return;

    scene->dismissMenu(scene->getDislayedMenu());
    // Selecting the selected plane again toggles it off.
    if (scene->getSelectedPlane() == this) {
        unselected();
        scene->setSelectedPlane(nullptr);
        return;
    }
    // A deselection still pending from a map tap would undo this selection up to 0.2 seconds
    // later.
    unschedule(&HeroPlane::unselectAfterMapTap);
    isSelected_ = true;
    scene->setSelectedPlane(this);
    fadeHighlightTo(255);
    areaMarker_->selected();
    advanceFlareTutorial();
}

void HeroPlane::advanceFlareTutorial() {
    ToolTips& tips = GameLogic::sharedLogic().getMapScene()->getToolTips();
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    // hide() stands first so that it runs even when tutorials are off or the second tip has been
    // seen.
    if (tips.hide(ToolTip::toolTipFlyingAceFlare1) && Configuration::boolForCategory("Tutorials", "Enabled") &&
        !profile.hasSeenTutorial(kFlareTutorial)) {
        const Ref<Node> tip = Shared::createTooltip(true, localized("TUTORIAL_BOX_FLYING_ACE_FLARE_2"),
                                                    influenceCentrePoint_, TUTORIAL_BOX_ARROW_POS::None);
        tips.set(ToolTip::toolTipFlyingAceFlare2, tip);
        const float top = kMapSize.height * typeDevice();
        if (tip) addToBattleAtZOrder(*tip, MapShared::calculateZOrderWithLayer(BattleLayer::kOverlay, top));
    }
    profile.tutorialSeen(kButtonTutorial);
}

void HeroPlane::unselectedFromMapTap(bool fromMapTap) {
    isSelected_ = false;
    fadeHighlightTo(0);
    areaMarker_->unselectedFromMapTap(fromMapTap);
}

void HeroPlane::fadeHighlightTo(int opacity) {
    if (!hudIconHighlight_) return;
    // Ends a fade still under way, so that a quick select and deselect do not pull the opacity
    // both ways.
    hudIconHighlight_->stopAllActions();
    hudIconHighlight_->runAction(easeInOut(fadeTo(kHighlightSeconds, opacity), 2));
}

void HeroPlane::mapTappedAt(Point point) {
    areaMarker_->animate();
    SoundManager::playNotRepeatingRandomEffect(pilotVoice() + "_%02d.mp3", {1, 4}, SOUND_FX_GROUP::Sparse,
                                               "HERO_VOICE");
    setInfluenceCentrePoint(point);
    scheduleOnce(&HeroPlane::unselectAfterMapTap, kDeselectSeconds);
}

void HeroPlane::setInfluenceCentrePoint(Point point) {
    influenceCentrePoint_ = point;
    areaMarker_->setPosition(point);
    // The depth depends on the height on the map, so it has to be renewed with each move.
    areaMarker_->setZOrder(MapShared::calculateZOrderWithLayer(BattleLayer::kUnits, point.y));
}

}  // namespace ombrelast

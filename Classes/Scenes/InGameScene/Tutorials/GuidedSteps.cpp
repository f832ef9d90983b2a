/*
 * Starts the played part of a tutorial step: it readies the control, pauses the battle where the
 * step calls for it, and puts up a tooltip. The pause takes an action that gives back the one
 * control the player needs. Kraken and twister share one path and differ only in the relic, its
 * button and the step. Where the control is absent, the relic and barrage steps return before they
 * pause.
 */
#include "Classes/Scenes/InGameScene/Tutorials/GuidedSteps.h"

#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Spriter/SpriterAnimMenuItemToggle.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/PiratePowersMenu.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast::GuidedSteps {
namespace {

using DialogParts::scaled;

// The tooltip is filed under its step first and then added to the HUD; being new, it is measured
// against an open menu before it is drawn.
void pointAtHud(MapScene& scene, ToolTip step, const char* textKey, Point position, TUTORIAL_BOX_ARROW_POS arrow) {
    const Ref<Node> tooltip = Shared::createTooltip(localized(textKey), position, arrow);
    scene.getToolTips().set(step, tooltip);
    scene.getHUDLayer()->addChild(tooltip, HUDLayer::kOverlayZ);
}

void beginRelic(MapScene& scene, RelicPowerType type, const char* button, ToolTip step) {
    // Nothing would end the pause for a player who cannot fire the relic.
    RelicPowersMenu* relics = scene.getHUDLayer()->relicPowersMenu();
    if (!relics || PlayerProfile::sharedInstance().getRelicPowerAmountOfType(type) < 1) return;
    if (relics->getCurrentState() == RelicPowersMenu::State::Hidden) relics->appear();
    // Firing the relic enables the others again.
    for (SpriterAnimMenuItemToggle* toggle : relics->buttons()) {
        if (toggle->getname() != button) toggle->disable();
    }

    // Held weakly, as the menu may be gone by the time the action runs.
    scene.tutorialPause(true, call([menu = Weak<RelicPowersMenu>(relics)] {
                            if (menu) menu->setenabled(true);
                        }));
    // The place is counted from the lower right corner: 110 to the left and 50 up, before scaling.
    pointAtHud(scene, step, "TUTORIAL_BOX_RELIC_SLIDER", winSize().at(1, 0) + scaled({-110, 50}),
               TUTORIAL_BOX_ARROW_POS::Right);
    // The menu takes that tooltip down again and points at the relic.
    if (relics->isOpen() || relics->getCurrentState() == RelicPowersMenu::State::Open) relics->showRelics();
}

}  // namespace

void beginTurtleCannon(MapScene& scene) {
    pointAtHud(scene, ToolTip::toolTipTurtleHUD, "TUTORIAL_BOX_TURTLE_POWER_HUD", scaled({110, 50}),
               TUTORIAL_BOX_ARROW_POS::Left);
}

void beginRotaCannon(MapScene& scene) {
    // There is no HUD menu to give back here, so the action is empty.
    scene.tutorialPause(true, call([] {}));
    // The tooltip belongs to the map and not to the HUD, so the view is first brought to the
    // mothership.
    scene.scrollToPoint(scene.getMothership()->getPosition());
    scene.showMapTooltip(ToolTip::toolTipRotaCannon, "TUTORIAL_BOX_ROTA_CANNON", scaled({830, 294}),
                         TUTORIAL_BOX_ARROW_POS::Right);
}

void beginKraken(MapScene& scene) {
    beginRelic(scene, RelicPowerType::Kraken, "relic_kracken", ToolTip::toolTipRelicPowers);
}

void beginTwister(MapScene& scene) {
    beginRelic(scene, RelicPowerType::Twister, "relic_wind", ToolTip::toolTipTwisterPower);
}

void beginBarrage(MapScene& scene) {
    const Weak<PiratePowersMenu> powers = scene.getHUDLayer()->piratePowersMenu();
    if (!powers) return;
    scene.tutorialPause(true, call([powers] {
                            if (!powers) return;
                            powers->setenabled(true);
                            // The whole menu is enabled first and the turtle then taken out, which
                            // leaves the barrage as the power to use.
                            powers->setTurtleEnabled(false);
                        }));
    pointAtHud(scene, ToolTip::toolTipBarrage, "TUTORIAL_BOX_BARRAGE_HUD", scaled({137, 110}),
               TUTORIAL_BOX_ARROW_POS::Bottom);
}

}  // namespace ombrelast::GuidedSteps

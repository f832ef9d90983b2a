/*
 * Gets a level past whatever holds its battle up, by touches made through Hands. answerPrompt
 * looks for a card, then the booster menu, then a paused lesson, and deals with the first it
 * finds. Nothing is remembered between calls: each one reads the level afresh and takes a single
 * step, so it has to be called again until it returns false.
 */
#include "Tests/Play/Game/Autoplay/Prompts.h"

#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/ToucanBoostMenu.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"

namespace ombrelast {
namespace {

/// The middle of the bearings that the cannon's lesson accepts.
constexpr float kTaughtBearing = 325;
/// How far a tap may stray from a lesson's target, where a button covers the target itself.
constexpr float kLessonReach = 40;

struct ButtonStep {
    ToolTip step;
    const char* button;
};
constexpr ButtonStep kButtonSteps[] = {
    {ToolTip::toolTipRelicPowers, "voodoo_doll"}, {ToolTip::toolTipTwisterPower, "voodoo_doll"},
    {ToolTip::toolTipKraken, "relic_kracken"},    {ToolTip::toolTipTwister, "relic_wind"},
    {ToolTip::toolTipBarrage, "cannon_toggle"},
};
constexpr ToolTip kAimingSteps[] = {ToolTip::toolTipKrakenDeploy, ToolTip::toolTipTwisterDeploy,
                                    ToolTip::toolTipBarrageLaunch};

template <class Dialog>
bool isShown(const MapScene& level) {
    return std::ranges::any_of(level.getChildren(), [](const Ref<Node>& child) { return as<Dialog>(child); });
}

// An ace is tapped only while none is equipped, so once one is, the next call dismisses the menu
// instead.
void leaveBoosterMenu(Hands& hands, bool wantsHero) {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    const bool takesHero = wantsHero && profile.hasUnlockedHeroes() && profile.getEquippedHero() == 0;
    hands.tapOn(takesHero ? "ace_thumb_mini1.png" : "dismiss_a.png");
}

void followGuide(Hands& hands) {
    MapScene& level = hands.level();
    const ToolTips& tips = level.getToolTips();
    // turnCannon needs the ring open, so an aiming step with the ring closed falls through to
    // opening it. One call turns by 30 degrees at most: from bearing 0 the short way to 325 is
    // -35, so the first drag aims for -30 and a later call covers the rest.
    if (tips.isUp(ToolTip::toolTipRotaCannonAim) && level.getRotaCannonMenu()) return hands.turnCannon(kTaughtBearing);
    if (tips.isUp(ToolTip::toolTipRotaCannon) || tips.isUp(ToolTip::toolTipRotaCannonAim))
        return hands.openCannonRing();
    for (const ToolTip step : kAimingSteps) {
        if (const Node* tip = tips.get(step)) {
            hands.tapMap(tip->getPosition(), "the lesson's target", kLessonReach);
            return;
        }
    }

    const RelicPowersMenu* relics = level.getHUDLayer()->relicPowersMenu();
    using enum RelicPowersMenu::State;
    // No button is tapped while this menu is between states; answerPrompt still returns true, so
    // the battle counts as held up.
    if (relics && Utils::contains(std::vector{Appearing, Opening, Closing}, relics->getCurrentState())) return;
    // The first entry in table order whose tip is up wins; with none up, nothing is touched.
    const auto due = std::ranges::find_if(kButtonSteps, [&](const ButtonStep& each) { return tips.isUp(each.step); });
    if (due != std::end(kButtonSteps)) hands.tapOn(due->button);
}

}  // namespace

bool answerPrompt(Hands& hands, bool wantsHero) {
    const MapScene& level = hands.level();
    if (isShown<TutorialDialog>(level)) {
        // The tips card has two small buttons, of which "next" is the topmost.
        if (!hands.tapOn("button_gmt_a.png")) hands.tapOn("button_sml.png");
    } else if (isShown<ToucanBoostMenu>(level)) {
        leaveBoosterMenu(hands, wantsHero);
    } else if (level.getTutorialPaused()) {
        followGuide(hands);
    } else {
        return false;
    }
    // True says that a prompt was found, even if no tap could be made for it.
    return true;
}

}  // namespace ombrelast

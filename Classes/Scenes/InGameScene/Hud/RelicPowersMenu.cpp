/*
 * Runs the doll and its row of relics as a small state machine, in which slide changes the state
 * and taps, closing and hops check it. Taps arrive in onTouchUp and go to the doll, which opens or
 * closes the row, or to a relic, whose toggle arms or disarms it in the map scene through
 * setSelected. When a relic is fired, didFireRelic lowers the stock, disarms and closes. The stock
 * itself lives in the player's profile, so labels and marks have to be refreshed from there after
 * a change.
 */
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Extensions/Spriter/Spriter.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowerMask.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

using HudLayout::level;

// The toggle's id serves twice: initToggles finds the node by it, and setSelected compares it with
// the tapped item's name.
struct RelicIds {
    RelicPowerType type;
    const char* toggle;
    const char* countLabel;
};

constexpr RelicIds kRelics[] = {
    {RelicPowerType::Kraken, "relic_kracken", "kracken_count_label"},
    {RelicPowerType::Rocks, "relic_rocks", "rocks_count_label"},
    {RelicPowerType::SeaFog, "relic_fog", "fog_count_label"},
    {RelicPowerType::Twister, "relic_wind", "twister_count_label"},
    {RelicPowerType::Treasure, "relic_treasure", "treasure_count_label"},
};
constexpr const char* kDoll = "voodoo_doll";
constexpr const char* kGetMoreMarks[] = {"getMoreButtonNormal", "getMoreButtonSelected"};
constexpr bool kTutorialsEnabled = Configuration::boolForCategory("Tutorials", "Enabled");

int stockOf(RelicPowerType type) {
    return PlayerProfile::sharedInstance().getRelicPowerAmountOfType(type);
}

bool isBeforeBattle() {
    return GameLogic::sharedLogic().getGameState() == GameState::PreGame;
}

/// The row of relics takes room from the next-wave buttons.
void moveWaveButtons() {
    if (HUDLayer* hud = GameLogic::sharedLogic().getHUDLayer()) hud->updateNextWaveButtons();
}

// Rises for a second, falls for a second and rests briefly. The two moves cancel out, so a hop
// that runs to its end leaves the node where it was.
Ref<Action> hop(float height) {
    const Point up(0, height * typeDevice());
    return easeBackOut(sequence(moveBy(1, up), moveBy(1, -up), delay(0.1f)));
}

/// Makes a tooltip over the row the scene's one for that step. It is not shown yet.
Ref<Node> pointAtRelic(ToolTip step, const char* textKey, float fromRight) {
    // Measured from the window's lower right corner: with 380 at a device scale of 1, the tip
    // stands 380 points to the left of it and 110 up.
    const Point place = winSize().at(1, 0) + Point(-fromRight, 110) * typeDevice();
    Ref<Node> tip = Shared::createTooltip(localized(textKey), place, TUTORIAL_BOX_ARROW_POS::Bottom);
    level()->getToolTips().set(step, tip);
    return tip;
}

}  // namespace

Ref<RelicPowersMenu> RelicPowersMenu::create() {
    auto menu = make<RelicPowersMenu>();
    return menu->initMenu() ? menu : nullptr;
}

bool RelicPowersMenu::initMenu() {
    Shared::loadLocalisedAtlas();
    if (!initWithSCMLXFile(Utils::configPath("Assets/Spriter/relic_powers_menu/relic_powers_menu.scmlx"))) return false;
    NotificationCenter::shared().addObserver(*this, kWaveUpdateNotification, [this](Object*) { updateWave(); });
    setswallowTouchesInBounds(true);
    return true;
}

void RelicPowersMenu::onEnter() {
    SpriterAnimMenu::onEnter();
    // Time since the last shot is counted from entering the scene, not from zero.
    setLastShotTime(currentGameTime());
}

void RelicPowersMenu::cleanup() {
    // The observer's callback holds a plain pointer to this menu, so it must not outlive it.
    NotificationCenter::shared().removeObserver(*this, kWaveUpdateNotification);
    SpriterAnimMenu::cleanup();
}

// Sliding in and out

void RelicPowersMenu::slide(State during, const char* animation, State after) {
    // Set before the animation runs, so that taps and close requests during the slide already see
    // the passing state.
    currentState_ = during;
    runAnimation(animation, 1, [this, after] {
        // The resting state is in place before its looping animation starts: "idle" with the row
        // out, "locked" with the doll alone.
        currentState_ = after;
        runAnimation(after == State::Open ? "idle" : "locked");
    });
    // These two run at every slide but skip the mask and toggles they already hold, so a repeat
    // does little more than refresh the counts.
    createRelicMask();
    initToggles();
}

void RelicPowersMenu::appear() {
    slide(State::Appearing, "appear", State::Collapsed);
    // Has to follow slide, which creates the mask, because a new mask shows its opened look.
    if (mask_) mask_->menuClosed();
}

void RelicPowersMenu::slideInPreGame() {
    if (currentState_ == State::Hidden) slide(State::Opening, "unlocking", State::Open);
}

void RelicPowersMenu::showRelics() {
    if (currentState_ == State::Collapsed) {
        slide(State::Opening, "unlocking", State::Open);
        if (mask_) mask_->menuOpened();
    }
    // A row that is already out, as before the battle, does not slide again, but from here on it
    // counts as opened by the player. Whatever was armed is disarmed.
    open_ = true;
    setSelected(false);
    continueTutorials();
}

void RelicPowersMenu::continueTutorials() {
    MapScene* scene = level();
    if (!scene || !getParent()) return;
    ToolTips& tips = scene->getToolTips();

    // The hide call comes first in the condition, so the old tip goes even when tutorials are
    // switched off; just its successor depends on the setting.
    if (tips.hide(ToolTip::toolTipRelicPowers) && kTutorialsEnabled) {
        getParent()->addChild(pointAtRelic(ToolTip::toolTipKraken, "TUTORIAL_BOX_RELIC_SELECT", 380),
                              HUDLayer::kOverlayZ);
    }
    if (tips.hide(ToolTip::toolTipTwisterPower) && kTutorialsEnabled) {
        const Ref<Node> tip = pointAtRelic(ToolTip::toolTipTwister, "TUTORIAL_BOX_TWISTER_SELECT", 130);
        const SpriterAnimMenuItemToggle* twister = relic(RelicPowerType::Twister).toggle;
        // If the twister is already switched on, there is nothing left to point at. It is armed
        // again instead, because showRelics has just disarmed everything.
        if (twister && twister->getselectedIndex() != 0) {
            scene->enableSelectionOfRelicWithType(RelicPowerType::Twister);
        } else {
            getParent()->addChild(tip, HUDLayer::kOverlayZ);
        }
    }
}

void RelicPowersMenu::closeRelics() {
    MapScene* scene = level();
    if (scene &&
        (scene->getToolTips().isUp(ToolTip::toolTipKraken) || scene->getToolTips().isUp(ToolTip::toolTipTwister)))
        return;
    // A request that comes while the row is still sliding is dropped, not kept for later.
    if (currentState_ != State::Open) return;
    unselectAll();
    hideRelics();
}

void RelicPowersMenu::hideRelics() {
    // Stops the hops and the delayed calls that would start new ones, so that they do not move the
    // toggles while the row slides in.
    for (SpriterAnimMenuItemToggle* toggle : buttons()) toggle->stopAllActions();
    slide(State::Closing, "locking", State::Collapsed);
    open_ = false;
    setSelected(false);
    if (mask_) mask_->menuClosed();
}

void RelicPowersMenu::updateWave() {
    const WaveManager& waves = WaveManager::shareManager();
    // Notifications before the start of the first wave are passed over, and the observer stays for
    // the next one.
    if (waves.currentWave() != 1 || !waves.getWavesStarted()) return;
    if (level() && level()->getRelicsMenuAtPreGame()) closeRelics();
    // The row closes by itself at the first wave at most; later waves no longer reach this menu.
    NotificationCenter::shared().removeObserver(*this, kWaveUpdateNotification);
}

/// Also called for the toggles' animations, each of which builds their marks anew.
void RelicPowersMenu::animationStarted() {
    SpriterAnimMenu::animationStarted();
    updatePowerCounts();
    moveWaveButtons();
}

void RelicPowersMenu::animationEnded() {
    if (isBeforeBattle()) {
        // Every relic is scheduled here, whatever its stock; jumpIfEmpty decides after the delay
        // which of them hop.
        for (const RelicIds& ids : kRelics) doButtonJump(ids.type, true);
    }
    moveWaveButtons();
}

// The doll and the toggles

void RelicPowersMenu::createRelicMask() {
    auto* doll = getObjectWithId<SpriterAnimMenuItem>(kDoll);
    if (mask_ || !doll) return;
    const Ref<RelicPowerMask> mask = RelicPowerMask::create();
    if (!mask) return;
    doll->setdelegate(mask);
    // As a child the mask belongs to the doll, and the menu keeps just a weak pointer to it.
    doll->addChild(mask, getZOrder() + 1);
    mask_ = mask;
}

void RelicPowersMenu::triggerDangerAnimation() {
    if (mask_) mask_->doDangerAnimation();
}

void RelicPowersMenu::initToggles() {
    for (const RelicIds& ids : kRelics) {
        auto* toggle = getObjectWithId<SpriterAnimMenuItemToggle>(ids.toggle);
        // A toggle that is already set up is left alone, so that a later slide does not reset its
        // state.
        if (!toggle || relic(ids.type).toggle) continue;
        relic(ids.type).toggle = toggle;
        toggle->setcustomVisibility(true);
        // Makes the start of a toggle's own animation arrive in animationStarted, which refreshes
        // the marks and counts.
        toggle->setanimationStartedDelegate(this);
        toggle->enable();
        toggle->setToggleState("normal");
    }
    updatePowerCounts();
}

void RelicPowersMenu::updatePowerCounts() {
    for (const RelicIds& ids : kRelics) {
        const SpriterAnimMenuItemToggle* toggle = relic(ids.type).toggle;
        if (!toggle) continue;
        const int stock = stockOf(ids.type);
        for (const char* id : kGetMoreMarks) {
            SpriterNode* mark = toggle->getObjectWithId(id);
            // Either mark may be absent at the moment, so each is looked up anew and skipped when
            // it is not there.
            if (!mark) continue;
            mark->setcustomVisibility(true);
            mark->setVisible(stock < 1);
        }
        // The label is looked up in the whole menu, not inside the toggle as the marks are.
        if (auto* count = getObjectWithId<SpriterAnimBMFontLabel>(ids.countLabel)) {
            count->setLabelText(std::to_string(stock));
            count->getlabel()->setScale(0.5f * typeDevice());
        }
    }
}

// Looks at direct children alone, and returns plain pointers that are meant for use at once, not
// for keeping.
std::vector<SpriterAnimMenuItemToggle*> RelicPowersMenu::buttons() const {
    std::vector<SpriterAnimMenuItemToggle*> toggles;
    for (const auto& child : getChildren()) {
        if (auto* toggle = as<SpriterAnimMenuItemToggle>(child)) toggles.push_back(toggle);
    }
    return toggles;
}

SpriterAnimMenuItem* RelicPowersMenu::doll() const {
    return getObjectWithId<SpriterAnimMenuItem>(kDoll);
}

void RelicPowersMenu::unselectAllExcept(const Node* kept) {
    for (SpriterAnimMenuItemToggle* toggle : buttons()) {
        // A null `kept` matches no toggle, so all of them go back to normal.
        if (toggle != kept) toggle->setToggleState("normal");
    }
}

// Touches

void RelicPowersMenu::onTouchUp(SpriterAnimMenuItem& item, Point) {
    // A toggle has switched itself by now, also while the row was sliding.
    if (currentState_ != State::Collapsed && currentState_ != State::Open) return unselectAll();

    if (item.getname() == kDoll) {
        // Reached in the two resting states alone, so in dollTapped anything but Collapsed means
        // Open.
        dollTapped();
    } else if (auto* toggle = as<SpriterAnimMenuItemToggle>(&item)) {
        relicTapped(*toggle);
    }
    if (level()) level()->didReceiveTouchFrom(this);
}

void RelicPowersMenu::dollTapped() {
    if (currentState_ == State::Collapsed) {
        showRelics();
    } else {
        closeRelics();
    }
    SoundManager::playEffect("relic_menu_slide.mp3");
}

void RelicPowersMenu::relicTapped(SpriterAnimMenuItemToggle& toggle) {
    if (currentState_ != State::Open) {
        setSelected(false);
        // With the row in, a relic cannot be chosen, so the switch that the tap has already made
        // is undone.
        return unselectAll();
    }
    // The toggle has changed before this runs, so its state tells what the tap meant: a first tap
    // arms the relic, and a second one on the same relic disarms it.
    setSelected(toggle.toggleState() == "selected", &toggle);
    SoundManager::playClick();
    unselectAllExcept(&toggle);
}

void RelicPowersMenu::setSelected(bool selected, const SpriterAnimMenuItem* toggle) {
    // The flag is kept even when there is no running level to tell.
    selected_ = selected;
    MapScene* scene = level();
    if (!scene) return;
    if (!selected) return scene->disableSelectionOfRelicDeployment();
    for (const RelicIds& ids : kRelics) {
        if (toggle && toggle->getname() == ids.toggle) scene->enableSelectionOfRelicWithType(ids.type);
    }
}

void RelicPowersMenu::didFireRelic(RelicPowerType type) {
    unselectAll();
    // A stock of 3 becomes 2, and a stock of 0 stays 0 instead of going negative.
    PlayerProfile::sharedInstance().setRelicPowerAmountOfType(type, std::max(stockOf(type) - 1, 0));
    updatePowerCounts();
    // Disarmed here as well as in hideRelics, because closeRelics may return early, during a slide
    // or while a tutorial tip is up.
    setSelected(false);
    closeRelics();
}

void RelicPowersMenu::miniVoodooShopClosed() {
    for (const RelicIds& ids : kRelics) {
        const SpriterAnimMenuItemToggle* toggle = relic(ids.type).toggle;
        // A relic that is still selected but has no stock is switched off, while one that now has
        // stock stays selected. The first match is enough, as unselectAll resets the whole row.
        if (toggle && toggle->toggleState() == "selected" && stockOf(ids.type) < 1) return unselectAll();
    }
}

// Relics that have run out hop before the battle

void RelicPowersMenu::doButtonJump(RelicPowerType type, bool delayed) {
    auto& [toggle, restingY] = relic(type);
    if (!toggle) return;
    toggle->stopAllActions();
    // The resting height is read once, before the toggle's first hop. Later calls may cut a hop
    // off halfway, and reading it then would make the toggle creep upwards.
    if (!restingY) restingY = toggle->getPositionY();
    toggle->setPositionY(*restingY);
    // The relic's type value staggers the hops into a wave: value 0 waits 0.5 seconds, value 2
    // waits 0.7. Repeats do not wait.
    const float wait = delayed ? 0.5f + 0.1f * static_cast<float>(type) : 0;
    toggle->runAction(sequence(delay(wait), call([this, type] { jumpIfEmpty(type); })));
}

void RelicPowersMenu::jumpIfEmpty(RelicPowerType type) {
    // Checked after the delay and again before each further hop, so a refilled stock, the start of
    // the battle or a closing row ends the chain.
    if (stockOf(type) >= 1 || !isBeforeBattle() || currentState_ != State::Open) return;
    SpriterAnimMenuItemToggle& toggle = *relic(type).toggle;
    for (const char* id : kGetMoreMarks) {
        if (Node* mark = toggle.getObjectWithId(id)) mark->runAction(hop(50));
    }
    // The end of a hop calls doButtonJump, which leads back here, so the toggle goes on hopping
    // until one of the checks above fails.
    toggle.runAction(sequence(hop(10), call([this, type] { doButtonJump(type, false); })));
}

}  // namespace ombrelast

/*
 * Leads two powers, each with a toggle and a gauge, from Locked through Unlocking to Ready, and
 * then between Reloading and Ready. A wave notification makes launchWave decide what to unlock;
 * the end of the unlock animation makes the toggle touchable and adds the gauge. A tap selects or
 * deselects the power in the scene and switches the other toggle off. reload runs a timed action
 * on the menu that fills the gauge and ends in the respawn call.
 */
#include "Classes/Scenes/InGameScene/Hud/PiratePowersMenu.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Extensions/Actions/CustomActions.h"
#include "Classes/Extensions/Spriter/Spriter.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Mothership/PiratePower.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

using HudLayout::level;

/// Above all that a toggle's own animations show.
constexpr int kTopZ = 100;

std::string spriterFile(const std::string& name) {
    return Utils::configPath("Assets/Spriter/pirate_powers_menu/" + name + ".scmlx");
}

void createFlashForButton(Node& button) {
    const auto flash = Sprite::createWithSpriteFrameName("button_active.png");
    if (!flash) return;
    flash->setPosition(button.getContentSize().center());
    flash->setOpacity(0);
    flash->setBlendFunc(kBlendAdditive);
    button.addChild(flash, kTopZ);
    // The flash removes itself after half a second, so repeated flashes don't pile up on the
    // button.
    flash->runAction(sequence(fadeIn(0.3f), fadeOut(0.2f), removeSelf()));
}

}  // namespace

Ref<PiratePowersMenu> PiratePowersMenu::create() {
    auto menu = make<PiratePowersMenu>();
    return menu->initMenu() ? menu : nullptr;
}

bool PiratePowersMenu::initMenu() {
    if (!initWithSCMLXFile(spriterFile("pirate_powers_menu"))) return false;
    NotificationCenter::shared().addObserver(*this, kWaveUpdateNotification, [this](Object*) { launchWave(); });
    runAnimation(getidleAnimation());
    return true;
}

void PiratePowersMenu::cleanup() {
    // The observer's callback captures this menu, so it must not outlast it.
    NotificationCenter::shared().removeObserver(*this, kWaveUpdateNotification);
    SpriterAnimMenu::cleanup();
}

SpriterAnimMenuItemToggle* PiratePowersMenu::toggleOf(const Power& power) {
    return getObjectWithId<SpriterAnimMenuItemToggle>(power.toggleId);
}

// Touches

bool PiratePowersMenu::ccTouchBegan(Touch& touch) {
    const bool taken = SpriterAnimMenu::ccTouchBegan(touch);
    // Only a touch that this menu takes closes the cannon menu; others pass without effect here.
    if (taken && level()) level()->closeRotaCannonMenu();
    return taken;
}

void PiratePowersMenu::onTouchUp(SpriterAnimMenuItem& item, Point) {
    const bool isDrone = item.getname() == drone_.toggleId;
    // Every item but the drone's toggle is first taken for the bombard's; the comparison below
    // then turns away items that are neither, as well as a missing toggle.
    const Power& power = isDrone ? drone_ : bombard_;
    const SpriterAnimMenuItemToggle* toggle = toggleOf(power);
    MapScene* scene = level();
    if (toggle != &item || !scene) return;
    // While the drone is disabled, its toggle is put back to off and the scene isn't told.
    if (isDrone && !turtleEnabled_) return switchOff(drone_);

    if (toggle->toggleState() == "on") {
        scene->enableSelectionOfPiratePowerWithType(power.type);
    } else {
        scene->disableSelectionOfPiratePowerDeployment();
    }
    // Keeps at most one of the two selected.
    switchOff(isDrone ? bombard_ : drone_);
    SoundManager::playClick();
    scene->didReceiveTouchFrom(this);
}

void PiratePowersMenu::unselectAll() {
    switchOff(bombard_);
    switchOff(drone_);
}

/// Only when ready: it would cut the unlocking short, whose end is what makes the toggle touchable.
void PiratePowersMenu::switchOff(const Power& power) {
    SpriterAnimMenuItemToggle* toggle = toggleOf(power);
    if (toggle && power.phase == Phase::Ready) toggle->setToggleState("off");
}

// Unlocking

void PiratePowersMenu::launchWave() {
    const WaveManager& waves = WaveManager::shareManager();
    const MapScene* scene = level();
    // Returns with the observer still in place, so the next notification tries again.
    if (!waves.getWavesStarted() || !scene) return;

    // The first two maps hold the powers back until their tutorials have introduced them.
    const int map = GameLogic::sharedLogic().getMapNumber();
    // On map 2 in wave 1, without an earlier win, only the turtle cannon is unlocked; from wave 2
    // or after a win the bombard is too. On map 1 the turtle cannon needs wave 3 or an earlier
    // win, and the bombard stays locked.
    const bool wonBefore = PlayerProfile::sharedInstance().hasCompletedlevel(scene->getLevelFileName());
    if (scene->getPiratePowersAtStart() || (map != 1 && map != 2)) {
        unlockAll();
    } else if (map == 1) {
        if (wonBefore || waves.currentWave() > 2) unlockTurtleCannon();
    } else {
        unlockTurtleCannon();
        if (wonBefore || waves.currentWave() > 1) unlockBombard();
    }
    // The decision is made once, even if a power was held back; that one then needs another call
    // to its unlock method.
    NotificationCenter::shared().removeObserver(*this, kWaveUpdateNotification);
}

void PiratePowersMenu::unlockAll() {
    unlockTurtleCannon();
    unlockBombard();
}

void PiratePowersMenu::unlock(Power& power) {
    // Unlocking starts only from Locked, so repeated calls are harmless and can't disturb a
    // reload.
    if (power.phase != Phase::Locked || ChallengeManager::sharedInstance().isActive(Challenge::kOutOfAmmo)) return;
    SpriterAnimMenuItemToggle* toggle = toggleOf(power);
    if (!toggle) return;
    power.phase = Phase::Unlocking;
    toggle->enable();
    // Enabled but not touchable: the player sees the unlocking but can't select the power until
    // finishUnlocking.
    toggle->settouchable(false);
    toggle->runAnimation("unlock", 1, [this, &power] { finishUnlocking(power); });
}

void PiratePowersMenu::finishUnlocking(Power& power) {
    SpriterAnimMenuItemToggle& toggle = *toggleOf(power);
    power.phase = Phase::Ready;
    toggle.settouchable(true);
    toggle.runAnimation("normal");

    const Node* place = toggle.getObjectWithId("progress_pos");
    const auto gauge = make<SpriterAnimManual>();
    const std::string name = power.gaugeName;
    // The gauge is optional. Without its marker or file the power is already Ready and works,
    // which is why the other methods test power.gauge.
    if (!place || !gauge->initWithSCMLXFile(spriterFile(name + "/" + name))) return;
    gauge->setPosition(place->getPosition());
    gauge->setPercentage(1);
    toggle.addChild(gauge, place->getZOrder());
    gauge->runAnimation("ready", 1);
    power.gauge = gauge;
}

// Reloading

void PiratePowersMenu::reload(Power& power) {
    SpriterAnimMenuItemToggle* toggle = toggleOf(power);
    if (!toggle) return;
    // Set before the toggle changes, so switchOff leaves it alone for the whole reload.
    power.phase = Phase::Reloading;
    toggle->disable();
    toggle->setToggleState("off");
    toggle->runAnimation("reloading");
    if (Node* underlay = toggle->getObjectWithId("underlay")) underlay->setZOrder(0);
    if (power.gauge) {
        power.gauge->runAnimation("progress", 1);
        power.gauge->setVisible(true);
        power.gauge->setZOrder(kTopZ);
    }

    const PiratePower* weapon = level() ? level()->getPiratePowerOfType(power.type) : nullptr;
    if (!weapon) return;
    // Compared by address, so callers must pass the member itself and not a copy.
    const bool isDrone = &power == &drone_;
    const auto fillGauge = CCIntervalPercentage::actionWithDuration(
        weapon->reloadTime(), this,
        [this, isDrone](float t) { isDrone ? updateTurtleProgressTick(t) : updateCannonProgressTick(t); });
    const auto ready = call([this, isDrone] { isDrone ? respawnDrone() : respawnCannon(); });
    // An earlier reload under this tag would otherwise finish first and bring the power back too
    // soon.
    stopActionByTag(power.reloadTag);
    runAction(tagged(power.reloadTag, sequence(fillGauge, ready)));
}

void PiratePowersMenu::advanceReload(const Power& power, float seconds) {
    // The second step may reach the end of the sequence and run the respawn call, so a strong
    // reference holds the action until both steps return.
    const Ref<Action> reloading = getActionByTag(power.reloadTag);
    if (!reloading) return;
    reloading->step(0);  // an action's first step counts as no time
    reloading->step(seconds);
}

void PiratePowersMenu::showProgress(Power& power, float progress) {
    // Kept even without a gauge, so the progress is known either way.
    power.lastProgress = progress;
    if (power.gauge) power.gauge->setPercentage(progress);
}

void PiratePowersMenu::respawn(Power& power) {
    // The toggle must exist here; reload returns early without one and so never starts the wait.
    SpriterAnimMenuItemToggle& toggle = *toggleOf(power);
    power.phase = Phase::Ready;
    toggle.enable();
    createFlashForButton(toggle);
    if (power.gauge) {
        power.gauge->runAnimation("ready");
        // Undoes the raise to kTopZ that reload gave the gauge.
        power.gauge->setZOrder(0);
    }
    toggle.runAnimation("normal");
}

}  // namespace ombrelast

/*
 * Runs the pause board: it loads the animated menu, sets its switches from SoundManager and
 * answers its buttons by their ids. Quit and replay go through showConfirmDialog, which blocks the
 * menu's touches until confirmNoPressed gives them back or confirmYesPressed passes the choice to
 * the HUD. resume closes the board first and tells the HUD only when that animation has ended.
 * These answers reach the HUD through getParent, so the menu has to be a direct child of the
 * HUDLayer.
 */
#include "Classes/Scenes/InGameScene/Hud/PauseMenu.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Spriter/Spriter.h"
#include "Classes/Extensions/Widgets/CurvedText.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

/// Above every object of the animation.
constexpr int kTopZ = 1000;
constexpr float kDialogSlideSeconds = 0.4f;
constexpr float kDialogFadeSeconds = 0.2f;

/// Where a dialog stands when its centre is `height` above the menu's.
Point dialogPosition(const Node& dialog, float height) {
    // Dialogs are placed by their lower left corner, relative to the menu's origin. With a unit of
    // 1, a dialog of 400 by 300 at height -100 stands at (-200, -250).
    return Point(0, height * typeDevice()) - dialog.getContentSize().center();
}

Ref<Action> slideDialog(const Node& dialog, float height, int opacity) {
    return spawn(easeBackOut(moveTo(kDialogSlideSeconds, dialogPosition(dialog, height))),
                 fadeTo(kDialogFadeSeconds, opacity));
}

/// A switch has already turned to its new state when it is released, so its state is the one asked for.
std::string askedState(SpriterAnimMenuItem& item) {
    const auto* toggle = as<SpriterAnimMenuItemToggle>(&item);
    return toggle ? toggle->toggleState() : std::string();
}

}  // namespace

Ref<PauseMenu> PauseMenu::create() {
    auto menu = make<PauseMenu>();
    return menu->initMenu() ? menu : nullptr;
}

bool PauseMenu::initMenu() {
    if (!initWithSCMLXFile(Utils::configPath("Assets/Spriter/pause_menu/pause_menu.scmlx"))) return false;
    setisModal(true);
    runAnimation(getidleAnimation());
    openFromRandomEdge();
    setToggleButtons();
    if (!ChallengeManager::sharedInstance().isActive(Challenge::kNone)) showChallangeInformation();
    return true;
}

void PauseMenu::animationStarted() {
    SpriterAnimMenu::animationStarted();
    if (Node* heading = getObjectWithId("heading")) {
        heading->addChild(CurvedText::curvedTextWithBadge(*heading, localized("PAUSE_HEADING")), kTopZ);
    }
}

void PauseMenu::setToggleButtons() {
    const auto show = [this](const char* id, bool on) {
        if (auto* toggle = getObjectWithId<SpriterAnimMenuItemToggle>(id)) toggle->setToggleState(on ? "on" : "off");
    };
    // The switches are set from the stored settings, or they could show a state that differs from
    // what is heard.
    show("sound_button", SoundManager::musicEnabled());
    show("fx_button", SoundManager::soundFXEnabled());
}

void PauseMenu::showChallangeInformation() {
    const float s = typeDevice();
    const Node* replay = getObjectWithId("replay_button");
    const auto board = Sprite::createWithSpriteFrameName("challage_board.png");
    if (!replay || !board) return;

    // The menu moves up only after both nodes are known to exist, so a missing picture leaves it
    // where it was.
    setPositionY(getPositionY() + 80 * s);

    board->setPosition(replay->getPosition() + Point(100, -200) * s);
    addChild(board);

    // The text's key ends in the map number at a fixed length of 2.
    const std::string number = Shared::fixedLengthStringForInteger(GameLogic::sharedLogic().getMapNumber(), 2);
    const auto text = LabelBMFont::create(localized("CHALLANGE_DESCRIPTION_LEVEL" + number),
                                          Fonts::tutorialHeading_Font(), board->getContentSize().width - 240 * s);
    if (!text) return;
    text->setColor(HudLayout::kGold);
    text->setPosition(Point(460, 100) * s);
    board->addChild(text);
}

void PauseMenu::onTouchUp(SpriterAnimMenuItem& item, Point) {
    // Touches are off while a dialog is up or the board is closing, so a release that still
    // arrives then does nothing.
    if (!getisTouchEnabled()) return;
    const std::string& id = item.getname();
    if (id == "quit_button") {
        // The temporary reference holds the dialog only for this statement; addChild in
        // showConfirmDialog is what keeps it afterwards. If its setup fails, it is simply dropped.
        showConfirmDialog(*make<QuitConfirmPopDialog>());
    } else if (id == "replay_button") {
        showConfirmDialog(*make<ReplayConfirmPopDialog>());
    } else if (id == "resume_button") {
        resume();
    } else if (id == "sound_button") {
        toggleMusic(askedState(item));
    } else if (id == "fx_button") {
        toggleSoundFx(askedState(item));
    }
    // Comes after the switches, so the click is played with the new setting already in force.
    SoundManager::playClick();
}

void PauseMenu::toggleMusic(const std::string& state) {
    SoundManager::setMusicEnabled(state != "off");
}

void PauseMenu::toggleSoundFx(const std::string& state) {
    SoundManager::setSoundFXEnabled(state != "off");
}

void PauseMenu::resume() {
    auto* hud = as<HUDLayer>(getParent());
    if (!hud) return;
    hud->fadeOutbackground();
    if (MapScene* scene = HudLayout::level()) scene->setTwisterSteering(true);
    // Prevents a second tap from starting another closing while the first still runs.
    setisTouchEnabled(false);
    closeToRandomEdgeWithEndAction(call([this, hud] {
        // The HUD is told before the menu is removed, since removal may release the menu and this
        // action with it.
        hud->resumeButtonTapped();
        removeFromParent();
    }));
}

void PauseMenu::showConfirmDialog(ConfirmPopDialog& dialog) {
    // Returns before touches are turned off, so the menu stays usable when the dialog can't be set
    // up.
    if (!dialog.initWithDelegate(this)) return;
    setisTouchEnabled(false);
    dialog.setPosition(dialogPosition(dialog, -100));
    dialog.setOpacity(0);
    addChild(&dialog, getZOrder() + 1);
    dialog.runAction(slideDialog(dialog, 0, 255));
}

void PauseMenu::confirmYesPressed(ConfirmPopDialog& dialog) {
    if (auto* hud = as<HUDLayer>(getParent())) {
        // Only the quit dialog is told apart; any other dialog means a restart.
        if (as<QuitConfirmPopDialog>(&dialog)) {
            hud->goBackToPlayMenu();
        } else {
            hud->restartButtonTapped();
        }
    }
    removeFromParent();
    setisTouchEnabled(false);
}

void PauseMenu::confirmNoPressed(ConfirmPopDialog& dialog) {
    // A quick No can come while the dialog is still sliding in, and that slide would work against
    // the one going out.
    dialog.stopAllActions();
    dialog.runAction(sequence(slideDialog(dialog, -100, 0), removeSelf()));
    setisTouchEnabled(true);
}

}  // namespace ombrelast

// The main menu's life on stage, its buttons and its dialogs.

#include "Classes/Scenes/MainMenu/MainMenuLayer.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/MainMenu/ProgressReport.h"

namespace ombrelast {
namespace {

constexpr const char* kReplyGroup = "MainMenuLayer";
constexpr const char* kSheets[] = {"flying_aces_menu", "mainmenuBG", "mainmenu", "profile", "common", "optionsMenu"};

constexpr int kDialogZOrder = 100;
constexpr int kRenameDialogZOrder = 1000;
constexpr int kNewUserDialogZOrder = 1100;
constexpr float kDimSeconds = 0.2f;

}  // namespace

Ref<MainMenuLayer> MainMenuLayer::createWithDelegate(NavigationProtocol* delegate) {
    Ref<MainMenuLayer> layer = create();
    if (layer) layer->delegate_ = delegate;
    return layer;
}

bool MainMenuLayer::init() {
    for (const char* sheet : kSheets) sheets_.load(sheet);
    setTouchEnabled(true);
    // background_ and welcomeWidget_ are later used without a null check, so a failure here has to
    // fail init.
    if (!loadWelcomeScreen() || !showWelcomeWidget()) return false;
    setAccelerometerEnabled(true);
    sendProgressReport();
    return true;
}

void MainMenuLayer::onEnter() {
    Layer::onEnter();
    addReplies();
    NotificationCenter::shared().addObserver(*this, kCloudResolvedNotification, [this](Object*) {
        logDebug("MainMenuLayer::onCloudResolvedAllProfiles");
        updateFromPlayerProfile();
    });
}

void MainMenuLayer::addReplies() {
    Bridge& bridge = Bridge::shared();
    bridge.addReply(kReplyGroup, "onNDKFacebookCallBack", *this, [](const Value&) {});
    bridge.addReply(kReplyGroup, "onStateLoadedManyProfilesCallBack", *this, [this](const Value& reply) {
        // The profile must have taken the reply before the widget is updated from it.
        PlayerProfile::sharedInstance().onStateLoadedManyProfilesCallBack(reply);
        updateFromPlayerProfile();
    });
    bridge.addReply(kReplyGroup, "onStateResolvedCallBack", *this, [](const Value& reply) {
        logDebug("MainMenuLayer::onStateResolvedCallBack");
        PlayerProfile::sharedInstance().onStateResolvedCallBack(reply);
    });
    bridge.addReply(kReplyGroup, "ResponseCancelCloud", *this, [this](const Value&) {
        // optionsMenu_ is set only while the options are open; a reply that comes after they have
        // closed is dropped.
        if (optionsMenu_) optionsMenu_->responseCancelCloud();
    });
}

void MainMenuLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // The chooser finds the slot empty, and gives way to the dialog that asks for a name.
    if (PlayerProfile::sharedInstance().getisNewProfile()) openChangeUserDialog();
}

void MainMenuLayer::onExit() {
    // The callbacks of both kinds hold `this`, so they must be gone before the layer is.
    Bridge::shared().removeReplies(kReplyGroup, *this);
    NotificationCenter::shared().removeAllObservers(*this);
    Layer::onExit();
}

void MainMenuLayer::playButtonPressed() {
    // The layer's touch flag doubles as a lock: the menu's buttons do nothing while it is off, as
    // after one of them has opened a dialog. It is switched off at once below, so a second tap
    // cannot start the game twice.
    if (!isTouchEnabled() || !delegate_) return;
    setTouchEnabled(false);
    SoundManager::playClick();
    SoundManager::stopBackGroundMusic();

    PlayerProfile& profile = PlayerProfile::sharedInstance();
    if (profile.getHasSeenIntro()) {
        delegate_->scenePlayButtonPressed(this);
    } else {
        delegate_->showIntroComic();
        // From the next press on, the comic is skipped and play goes to scenePlayButtonPressed.
        profile.setHasSeenIntro(true);
    }
}

void MainMenuLayer::settingsButtonPressed() {
    if (!isTouchEnabled()) return;
    SoundManager::playClick();
    setTouchEnabled(false);
    openOptions();
}

void MainMenuLayer::faceBookButtonPressed() {
    if (isTouchEnabled()) Bridge::shared().send("openFacebookPage", Value::dictionary());
}

void MainMenuLayer::openOptions() {
    const Ref<OptionsMenu> options = OptionsMenu::create();
    // Gives back the touch that settingsButtonPressed took away; otherwise the menu's buttons
    // would stay dead.
    if (!options->initWithDelegate(this)) return setTouchEnabled(true);
    optionsMenu_ = options;
    options->setContentSize(background_->getContentSize());
    options->show();
    addChild(options, kDialogZOrder);
    fadeBackgroundInForDialog(*options);
}

void MainMenuLayer::optionsMenuClosed(OptionsMenu& dialog) {
    returnFromDialog();
    dialog.close();
    // Dropped last, since `dialog` refers to the menu that this reference helps to keep alive.
    optionsMenu_.reset();
}

void MainMenuLayer::runCreditsScene() {
    if (delegate_) delegate_->sceneCreditsButtonPressed(this);
}

void MainMenuLayer::welcomeWidgetProfileButtonPressed(WelcomeWidget& /*widget*/) {
    if (!isTouchEnabled()) return;
    setTouchEnabled(false);
    openChangeUserDialog();
}

void MainMenuLayer::openChangeUserDialog() {
    PlayerProfile::sharedInstance().savePendingChanges();  // the chooser reads the slots from their files
    const auto chooser = make<ChangeUserDialog>();
    if (!chooser->initWithDelegate(this)) return setTouchEnabled(true);
    addChild(chooser, kDialogZOrder);
    fadeBackgroundInForDialog(*chooser);
}

void MainMenuLayer::changeUserDialogCloseButtonPressed(ChangeUserDialog& dialog) {
    dialog.close2();
    returnFromDialog();
    welcomeWidget_->setVisible(true);
}

void MainMenuLayer::renamePressedCloseChangeUser(ChangeUserDialog& dialog) {
    // Closes the chooser alone. The veil and the touch lock stay for the name dialog, whose end
    // calls returnFromDialog.
    dialog.closeDown2();
}

void MainMenuLayer::showRenameUserDialog() {
    if (renameUserDialog_) renameUserDialog_->removeFromParent();
    renameUserDialog_ = make<RenameUserDialog>();
    showNameDialog(*renameUserDialog_, kRenameDialogZOrder);
}

void MainMenuLayer::showNewUserDialog() {
    newUserDialog_ = make<NewUserDialog>(false);
    showNameDialog(*newUserDialog_, kNewUserDialogZOrder);
}

void MainMenuLayer::showNewUserDialogForce() {
    // showNewUserDialog by itself leaves an earlier dialog in place; here it is taken off the
    // layer first.
    if (newUserDialog_) newUserDialog_->removeFromParent();
    showNewUserDialog();
}

void MainMenuLayer::showNameDialog(UserNameDialog& dialog, int z) {
    // A dialog that fails to start ends the whole exchange: the veil goes and touch comes back. No
    // veil is added for a name dialog, which lies above the one made for the chooser.
    if (!dialog.initWithDelegate(this)) return returnFromDialog();
    addChild(&dialog, z);
    dialog.show();
}

void MainMenuLayer::userNameDialogConfirmPressed(UserNameDialog& dialog) {
    // Confirming differs from userNameDialogNoSave only in this line, which reads the name while
    // the dialog is still open.
    PlayerProfile::sharedInstance().setPlayerName(dialog.getPlayerName());
    dialog.close2();
    returnFromDialog();
}

void MainMenuLayer::userNameDialogNoSave(UserNameDialog& dialog) {
    dialog.close2();
    returnFromDialog();
}

void MainMenuLayer::updateFromPlayerProfile() {
    welcomeWidget_->updateFromPlayerProfile();
}

void MainMenuLayer::fadeBackgroundInForDialog(CSDialog& dialog) {
    fadeBackgroundOut();
    // The dialog has to be added first, because addChild gives it the z order read here: a chooser
    // at 100 puts the veil at 99, just below it. An earlier veil has been dismissed by now, so
    // there is one current veil at a time.
    setFadeLayer(DimLayer::addTo(*this, dialog.getZOrder() - 1, kDimSeconds));
}

void MainMenuLayer::fadeBackgroundOut() {
    if (DimLayer* dim = getFadeLayer()) dim->dismiss();
    // A dismissed veil removes itself once it has faded; clearing the slot at once means that a
    // repeated call finds nothing to dismiss.
    setFadeLayer(nullptr);
}

// Undoes both halves of opening a dialog, the veil and the touch lock.
void MainMenuLayer::returnFromDialog() {
    fadeBackgroundOut();
    setTouchEnabled(true);
}

}  // namespace ombrelast

#pragma once

#include "Classes/Application/NavigationProtocol.h"
#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Scenes/MainMenu/Profiles/ChangeUserDialog.h"
#include "Classes/Scenes/MainMenu/Profiles/UserNameDialog.h"
#include "Classes/Scenes/MainMenu/WelcomeWidget.h"
#include "Classes/Scenes/Options/OptionsMenu.h"

namespace ombrelast {

class CCParallaxLayer;

/// The main menu: a picture in layers that lean with the device, the Play, Options and Facebook buttons, and the
/// player's banner. It opens the profile dialogs and the options, and dims itself behind them. Its buttons work only
/// while the layer's touches are enabled, which they are not while a dialog is open.
class MainMenuLayer : public Layer,
                      public WelcomeWidgetDelegate,
                      public ChangeUserDialogDelegate,
                      public UserNameDialogDelegate,
                      public OptionsMenuDelegate {
public:
    /// Null when its pictures are missing.
    static Ref<MainMenuLayer> create() { return makeWithInit<MainMenuLayer>(); }
    static Ref<MainMenuLayer> createWithDelegate(NavigationProtocol* delegate);
    bool init();

    Menu* getMenu() const { return menu_; }
    WelcomeWidget* getWelcomeWidget() const { return welcomeWidget_; }

    void playButtonPressed();
    void settingsButtonPressed();
    void faceBookButtonPressed();
    void openOptions();

    void welcomeWidgetProfileButtonPressed(WelcomeWidget& widget) override;

    void changeUserDialogCloseButtonPressed(ChangeUserDialog& dialog) override;
    void renamePressedCloseChangeUser(ChangeUserDialog& dialog) override;
    void showRenameUserDialog() override;
    void showNewUserDialog() override;
    void showNewUserDialogForce() override;
    void updateFromPlayerProfile() override;

    void userNameDialogConfirmPressed(UserNameDialog& dialog) override;
    void userNameDialogNoSave(UserNameDialog& dialog) override;
    void fadeBackgroundOut() override;
    void fadeBackgroundInForDialog(CSDialog& dialog) override;

    void optionsMenuClosed(OptionsMenu& dialog) override;
    void runCreditsScene() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void didAccelerate(const Acceleration& acceleration) override;

private:
    bool loadWelcomeScreen();
    Ref<Layer> createButtonsLayer();
    bool showWelcomeWidget();
    void addReplies();

    void openChangeUserDialog();
    void showNameDialog(UserNameDialog& dialog, int z);
    void returnFromDialog();

    ScreenSheets sheets_;
    Weak<NavigationProtocol> delegate_;
    Ref<Sprite> background_;
    Ref<CCParallaxLayer> parallaxLayer_;
    Acceleration restTilt_;
    Ref<Menu> menu_;
    Ref<WelcomeWidget> welcomeWidget_;
    Weak<OptionsMenu> optionsMenu_;
    Weak<UserNameDialog> renameUserDialog_;
    Weak<UserNameDialog> newUserDialog_;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Extensions/Widgets/CSDialog.h"

namespace ombrelast {

class OptionsMenu;

class OptionsMenuDelegate {
public:
    virtual ~OptionsMenuDelegate() = default;
    /// The back button was pressed; closing the dialog is up to the delegate.
    virtual void optionsMenuClosed(OptionsMenu& dialog) = 0;
    virtual void runCreditsScene() = 0;
};

/// The settings: three panels that fly in from three edges, with the switches for sound, music and cloud saves and
/// the ways to the credits and the game's store page. Every switch acts at once; the dialog stores nothing.
class OptionsMenu : public CSDialog {
public:
    static Ref<OptionsMenu> create() { return make<OptionsMenu>(); }
    /// False when its pictures or font are missing.
    bool initWithDelegate(OptionsMenuDelegate* delegate);

    // Index 0 of a switch is on.
    MenuItemToggle* getSoundButton() const { return soundButton_; }
    MenuItemToggle* getMusicButton() const { return musicButton_; }
    MenuItemToggle* getCloudButton() const { return cloudButton_; }
    LabelBMFont* getVersionLabel() const { return versionLabel_; }

    void updateButtonsFromSettings();
    /// The player turned cloud saves down in the host's own dialog.
    void responseCancelCloud();

    void show() override;
    void close() override;
    void onEnter() override;
    void onExit() override;

private:
    bool addOptionsPlank();
    bool addCloudPlank();
    void addRatePanel();
    bool addVersionLabel();

    void soundTapped();
    void musicTapped();
    void iCloudTapped();
    void creditsButtonPressed();
    void backButtonPressed();
    void rateButtonPressed();

    ScreenSheets sheets_;
    Weak<OptionsMenuDelegate> delegate_;
    Ref<Sprite> optionsPlank_;
    Ref<Sprite> cloudPlank_;
    Ref<MenuItemToggle> soundButton_;
    Ref<MenuItemToggle> musicButton_;
    Ref<MenuItemToggle> cloudButton_;
    Ref<Menu> backButtonMenu_;
    Ref<Menu> cloudMenu_;
    Ref<Menu> rateMenu_;
    Ref<LabelBMFont> versionLabel_;
};

}  // namespace ombrelast

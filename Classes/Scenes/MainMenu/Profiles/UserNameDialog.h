#pragma once

#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Widgets/CSDialog.h"

namespace ombrelast {

class UserNameDialog;

class UserNameDialogDelegate {
public:
    virtual ~UserNameDialogDelegate() = default;

    /// The dialog's player name is fit to be stored.
    virtual void userNameDialogConfirmPressed(UserNameDialog& dialog) = 0;
    virtual void userNameDialogNoSave(UserNameDialog& dialog) = 0;
    virtual void updateFromPlayerProfile() = 0;
    virtual void fadeBackgroundOut() = 0;
    virtual void fadeBackgroundInForDialog(CSDialog& dialog) = 0;
};

/// Where a player types a name: up to nine plain letters and digits, and unlike the name of any slot. The panel rises
/// to make room while the keyboard is open. A name that is refused is explained by the host, and the keyboard stays
/// open for the next try.
class UserNameDialog : public CSDialog, public TextFieldDelegate {
public:
    /// False when its pictures or fonts are missing.
    bool initWithDelegate(UserNameDialogDelegate* delegate);

    const std::string& getPlayerName() const { return playerName_; }
    void setPlayerName(const std::string& name);

    Point targetPosition() const override { return winSize().at(0.5f, 0.7f); }
    /// Opens the keyboard too.
    void show() override;
    void ccTouchEnded(Touch& touch) override;
    void onExit() override;
    void cleanup() override;

    bool onTextFieldInsertText(TextField& field, const std::string& text) override;
    bool onTextFieldDeleteBackward(TextField& field, const std::string& text) override;

protected:
    explicit UserNameDialog(bool closeAllowed) : closeAllowed_(closeAllowed) {}

    virtual std::string heading1Text() const = 0;
    virtual std::string heading2Text() const = 0;
    /// Whether there is a name to fall back on, so that what was typed may be thrown away.
    virtual bool isRenaming() const { return false; }

private:
    Ref<LabelBMFont> addLabel(const std::string& text, const std::string& font, Point offset, Color3B colour);
    bool addCursor();
    void updateCursorPosition();

    /// A tap on the panel opens the keyboard, and one beside it closes it.
    void onClickTrackNode(bool inside);
    void setKeyboardShowing(bool showing);
    void keyboardWillHide();

    void confirmName();
    /// Has the host explain, in the player's language, why the name cannot stand.
    void refuseName(std::string_view titleKey, std::string_view reasonKey);
    void closeButtonTouched();
    void closeKeyBoard();
    void closeKeyBoardNoSave();
    void endEntry();

    Weak<UserNameDialogDelegate> delegate_;
    Ref<Sprite> background_;
    Ref<LabelBMFont> nameLabel_;
    Ref<Sprite> cursor_;
    Ref<TextField> textField_;  // only from `show` until the entry ends
    std::string playerName_;
    bool closeAllowed_;
    bool keyboardShowing_ = false;
};

/// Names the player of an empty slot.
class NewUserDialog : public UserNameDialog {
public:
    explicit NewUserDialog(bool closeAllowed = true) : UserNameDialog(closeAllowed) {}

private:
    std::string heading1Text() const override { return localized("WELCOME_DIALOG_HEADING_1"); }
    std::string heading2Text() const override { return localized("WELCOME_DIALOG_HEADING_2"); }
};

/// Gives the current player another name.
class RenameUserDialog : public UserNameDialog {
public:
    RenameUserDialog() : UserNameDialog(true) {}

private:
    std::string heading1Text() const override { return localized("RENAME_DIALOG_HEADING_1"); }
    std::string heading2Text() const override { return localized("RENAME_DIALOG_HEADING_2"); }
    bool isRenaming() const override { return true; }
};

}  // namespace ombrelast

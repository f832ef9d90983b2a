#pragma once

#include <array>

#include "Classes/Extensions/Widgets/DimLayer.h"
#include "Classes/Model/PlayerProfiles/SlotFiles.h"
#include "Classes/Scenes/MainMenu/Profiles/DeleteUserDialog.h"

namespace ombrelast {

class ChangeUserDialog;

class ChangeUserDialogDelegate {
public:
    virtual ~ChangeUserDialogDelegate() = default;

    virtual void changeUserDialogCloseButtonPressed(ChangeUserDialog& dialog) = 0;
    /// The chooser makes way for a name dialog.
    virtual void renamePressedCloseChangeUser(ChangeUserDialog& dialog) = 0;
    virtual void updateFromPlayerProfile() = 0;
    virtual void showRenameUserDialog() = 0;
    virtual void showNewUserDialog() = 0;
    /// Replaces a dialog of that kind that is open already.
    virtual void showNewUserDialogForce() = 0;

    /// The veil behind the open dialog, if any.
    DimLayer* getFadeLayer() const { return fadeLayer_; }
    void setFadeLayer(DimLayer* layer) { fadeLayer_ = layer; }

private:
    Weak<DimLayer> fadeLayer_;
};

/// A slot's name as a button, which does not grow while it is pressed.
class UserChoseableLabel : public MenuItemLabel {
public:
    // A name in the list does not swell when pressed, as other labels do.
    void selected() override { MenuItem::selected(); }      // NOLINT(bugprone-parent-virtual-call)
    void unselected() override { MenuItem::unselected(); }  // NOLINT(bugprone-parent-virtual-call)
};

/// The slot chooser: the three players' names with a tick at the current one, and buttons to rename and delete that
/// one. Choosing a slot loads it at once; choosing an empty one leads on to the name entry.
class ChangeUserDialog : public CSDialog, public DeleteUserDialogDelegate {
public:
    /// False when its picture or fonts are missing.
    bool initWithDelegate(ChangeUserDialogDelegate* delegate);

    void choseSlot(int slot);
    /// -1 before the first choice.
    int chosenSlot() const;
    UserChoseableLabel* buttonForSlot(int slot) const { return userButtons_.at(static_cast<size_t>(slot)); }

    void deleteUserDialogResetPressed(DeleteUserDialog& dialog) override;
    void dialogClosing(CustomDialog& dialog) override;

private:
    Point fromCentre(Point offset) const;
    void addButton(const char* textKey, Point offset, MenuCallback callback);
    bool addUserButtons();
    void updateSlotNames();
    void unchoseAllUserButtons();
    void displayTick();
    void setButtonsEnabled(bool enabled);

    void userButtonTouched(int slot);
    void emptySlotTouched();
    void renameButtonTouched();
    void deleteButtonTouched();
    void closeButtonTouched();
    void makeWayForNameDialog();

    void askForCurrentSlotReset();
    void resetCurrentSlot();
    void choseFirstNonEmptySlot();

    Weak<ChangeUserDialogDelegate> delegate_;
    std::array<Ref<UserChoseableLabel>, SlotFiles::kCount> userButtons_;
    Ref<Sprite> tick_;
    Weak<DimLayer> fadeLayer_;  // over this dialog, behind the question before a deletion
    bool leaving_ = false;
};

}  // namespace ombrelast

/*
 * Declares a confirmation dialog that reports a press of its reset button to a delegate, whose
 * type also covers the base dialog's own calls.
 */
#pragma once

#include "Classes/Extensions/Widgets/CustomDialog.h"

namespace ombrelast {

class DeleteUserDialog;

class DeleteUserDialogDelegate : public CustomDialogDelegate {
public:
    virtual void deleteUserDialogResetPressed(DeleteUserDialog& dialog) = 0;
};

/// Asks whether the player really means to wipe a slot.
class DeleteUserDialog : public CustomDialog {
public:
    bool initWithDelegate(DeleteUserDialogDelegate* delegate);

    DeleteUserDialogDelegate* getDeleteDelegate() const { return deleteDelegate_; }
    // Changes only who hears of a reset; the delegate handed to the base class in initWithDelegate
    // is not touched.
    void setDeleteDelegate(DeleteUserDialogDelegate* delegate) { deleteDelegate_ = delegate; }

    void onExit() override;

private:
    void deletePressed();

    Weak<DeleteUserDialogDelegate> deleteDelegate_;
};

}  // namespace ombrelast

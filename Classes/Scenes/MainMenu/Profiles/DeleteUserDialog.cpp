/*
 * Adds a reset button to the shared dialog panel and passes its press to the delegate; closing the
 * dialog and wiping the slot are left to that delegate.
 */
#include "Classes/Scenes/MainMenu/Profiles/DeleteUserDialog.h"

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utilities/Shapes.h"
#include "Classes/Extensions/Widgets/MenuItemWithImageAndText.h"

namespace ombrelast {

bool DeleteUserDialog::initWithDelegate(DeleteUserDialogDelegate* delegate) {
    if (!CustomDialog::initWithDelegate(delegate, "delete_user_panel.png", true, localized("PROFILE_DIALOG_DELETE"),
                                        localized("PROFILE_DIALOG_RESET_SLOT_MESSAGE"))) {
        return false;
    }
    // The base class receives the same delegate as a CustomDialogDelegate; this typed copy is for
    // the reset call.
    deleteDelegate_ = delegate;
    const auto reset = MenuItemWithImageAndText::createWithImageFile(
        "button_gmt_a.png", localized("PROFILE_DIALOG_RESET_SLOT_RESET_BUTTON"), Fonts::buttonsLargeA_Font(),
        Fonts::buttonsLargeB_Font(), [this] { deletePressed(); });
    // Centred on the panel's bottom edge.
    reset->setPosition(Utils::getAnchoredPosition(getBackground(), {0.5f, 0}));
    getMenu()->addChild(reset);
    return true;
}

void DeleteUserDialog::deletePressed() {
    // The delegate is held weakly, so it is checked before the call.
    if (deleteDelegate_) deleteDelegate_->deleteUserDialogResetPressed(*this);
}

void DeleteUserDialog::onExit() {
    TouchDispatcher::shared().removeDelegate(this);
    CustomDialog::onExit();
}

}  // namespace ombrelast

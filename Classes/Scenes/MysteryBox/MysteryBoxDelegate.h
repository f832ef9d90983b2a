#pragma once

#include "Classes/Extensions/Widgets/CustomDialog.h"

namespace ombrelast {

class MysteryBox;

/// The screen over which the mystery box is open.
class MysteryBoxDelegate : public virtual CustomDialogDelegate {
public:
    virtual void mysteryBoxClosed(MysteryBox& box) = 0;
    /// Follows `mysteryBoxClosed` when the player could not pay.
    virtual void mysteryBoxOutOfToes() = 0;
};

}  // namespace ombrelast

// INCOMPLETE
#pragma once

#include "Classes/Extensions/Widgets/CSDialog.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogDelegates.h"

namespace ombrelast {

class ToucanBoostMenu : public CSDialog {
public:
    bool initWithDelegate(ToucanBoostLayerDelegate* delegate, int toesBalance);
    float animationDurationLeft() const;
};

}  // namespace ombrelast

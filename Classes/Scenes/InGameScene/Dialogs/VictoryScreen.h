// INCOMPLETE
#pragma once

#include "Classes/Extensions/Widgets/CSDialog.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogDelegates.h"

namespace ombrelast {

class VictoryScreen : public CSDialog {
public:
    bool initWithLives(int lives);
    void setDelegate(VictoryScreenDelegate* delegate);
};

}  // namespace ombrelast

// INCOMPLETE
#pragma once

#include "Classes/Extensions/Widgets/CSDialog.h"
#include "Classes/Scenes/TechTree/TechTreeMenuDelegate.h"

namespace ombrelast {

class TechTreeMenu : public CSDialog {
public:
    bool init();
    void setDelegate(TechTreeMenuDelegate* delegate);
    void reInit();
    float animationDurationLeft() const { return 0.4f; }
};

}  // namespace ombrelast

// INCOMPLETE
#pragma once

#include "Classes/Extensions/Widgets/CSDialog.h"
#include "Classes/Scenes/HeroMenu/FlyingHeroMenuDelegate.h"

namespace ombrelast {

class FlyHeroMenu : public CSDialog {
public:
    static FlyHeroMenu* getInstance();
    static void setInstance(FlyHeroMenu* menu);

    bool initWithDelegate(FlyingHeroMenuDelegate* delegate);
    void setDelegate(FlyingHeroMenuDelegate* delegate);
    void reInit();
    float animationDurationLeft() const;
};

}  // namespace ombrelast

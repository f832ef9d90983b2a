// INCOMPLETE
#pragma once

#include "Classes/Scenes/Achievements/AchievementsScreenDelegate.h"

namespace ombrelast {

class AchievementsScreen : public Layer {
public:
    bool initWithDelegate(AchievementsScreenDelegate* delegate);
    void setNetwork(bool network);
};

}  // namespace ombrelast

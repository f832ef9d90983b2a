#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class AchievementsScreen;

/// The screen over which the achievements are open.
class AchievementsScreenDelegate {
public:
    virtual ~AchievementsScreenDelegate() = default;

    /// With `remove` the delegate takes the list off the screen.
    virtual void achievementsScreenDidPressCloseButton(AchievementsScreen& screen, bool remove) = 0;
};

}  // namespace ombrelast

#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// The game's two clocks.
class CCDirectorUtils {
public:
    static CCDirectorUtils& sharedDirectorUtils();

    /// Seconds of play in the running level, which every cool-down is measured against. It stands still while the
    /// level is paused, and is 0 outside a level.
    float currentGameTime() const;
    /// Seconds of frame time since the program started.
    float appRunningTime() const;

    /// A stopwatch apart from both clocks: adds `dt` and answers the sum.
    float update(float dt) { return accumulated_ += dt; }

private:
    float accumulated_ = 0;
};

/// Short for the game clock.
inline float currentGameTime() {
    return CCDirectorUtils::sharedDirectorUtils().currentGameTime();
}

}  // namespace ombrelast

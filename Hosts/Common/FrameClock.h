#pragma once

#include <chrono>

namespace ombrelast {

/// Cuts real time into steps, 60 to the second on average whatever the display's rate, because some rules of the game
/// count frames and not seconds. A stall counts as 0.1 s at most.
class FrameClock {
public:
    struct Steps {
        int count = 0;
        float seconds = 0;  // of each
    };

    /// The steps that have fallen due since the last call.
    Steps tick();
    Steps advance(float elapsedSeconds);

private:
    std::chrono::steady_clock::time_point lastTick_ = std::chrono::steady_clock::now();
    float stepsDue_ = 0;
    float unspentSeconds_ = 0;
};

}  // namespace ombrelast

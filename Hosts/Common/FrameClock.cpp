#include "Hosts/Common/FrameClock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ombrelast {
namespace {

constexpr float kStepsPerSecond = 60;
constexpr float kLongestFrameSeconds = 0.1f;
/// A frame within this fraction of one step counts as one, so that a 60 Hz display never skips or doubles a step.
constexpr float kJitter = 0.05f;

}  // namespace

FrameClock::Steps FrameClock::tick() {
    const auto previous = std::exchange(lastTick_, std::chrono::steady_clock::now());
    return advance(std::chrono::duration<float>(lastTick_ - previous).count());
}

FrameClock::Steps FrameClock::advance(float elapsedSeconds) {
    const float steps = std::min(elapsedSeconds, kLongestFrameSeconds) * kStepsPerSecond;
    stepsDue_ += std::abs(steps - 1) < kJitter ? 1 : steps;
    unspentSeconds_ = std::min(unspentSeconds_ + elapsedSeconds, kLongestFrameSeconds);

    const float count = std::floor(stepsDue_ + 0.5f);
    if (count < 1) return {};
    stepsDue_ -= count;
    return {static_cast<int>(count), std::exchange(unspentSeconds_, 0) / count};
}

}  // namespace ombrelast

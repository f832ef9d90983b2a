#include "Hosts/Desktop/Pinch.h"

#include <algorithm>

namespace ombrelast {

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {

/// Beyond any real finger's number.
constexpr int kFirstFinger = 1000;
/// Close together, so that both fingers land on the same thing.
constexpr float kStartReach = 4;
/// Nearer or farther than this, the ratio of two distances gets too coarse or too large to mean anything.
constexpr float kLeastReach = 0.1f;
constexpr float kMostReach = 200;
constexpr float kShareEachFrame = 0.3f;
constexpr float kLastShare = 0.005f;

}  // namespace

void Pinch::zoom(Point center, float factor) {
    remaining_ += std::log(factor);
    if (active_) return;
    active_ = true;
    center_ = center;
    reach_ = kStartReach;
    send(Phase::Began);
}

void Pinch::update() {
    if (!active_) return;
    const bool isLast = std::abs(remaining_) < kLastShare;
    const float share = isLast ? remaining_ : remaining_ * kShareEachFrame;
    remaining_ -= share;
    reach_ = std::clamp(reach_ * std::exp(share), kLeastReach, kMostReach);
    send(Phase::Moved);
    if (isLast) cancel();
}

void Pinch::cancel() {
    if (active_) send(Phase::Cancelled);
    active_ = false;
    remaining_ = 0;
}

void Pinch::send(Phase phase) const {
    const Point arm(reach_, 0);
    const TouchDispatcher::Input fingers[] = {{kFirstFinger, center_ - arm}, {kFirstFinger + 1, center_ + arm}};
    TouchDispatcher::shared().handle(phase, fingers);
}

}  // namespace ombrelast

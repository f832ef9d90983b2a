/*
 * Winds an animation to a given moment by setting its clock, going to the mainline key that covers
 * the time and building the frame anew.
 */
#include "Classes/Extensions/Spriter/SpriterAnimManual.h"

namespace ombrelast {

void SpriterAnimManual::setTime(float milliseconds) {
    if (const SpriterAnimation* animation = getcurAnimation()) {
        const double time = milliseconds;
        if (time >= 0 && time <= animation->duration) setElapsedTime(time / 1000);

        const std::vector<SpriterMainlineKey>& keys = animation->mainline;
        // With keys at 0, 400 and 800, a time of 500 finds key 1. A time of 900 lies between no
        // two keys and goes to the last, key 2.
        const auto span = std::ranges::adjacent_find(
            keys, [&](const auto& key, const auto& next) { return key.startsAt <= time && time < next.startsAt; });
        if (span != keys.end()) {
            goToKey(span - keys.begin());
        } else if (keys.back().startsAt > keys.front().startsAt) {
            goToKey(keys.size() - 1);
        }
    } else {
        setElapsedTime(0);
    }
    showCurrentFrame();
}

void SpriterAnimManual::setPercentage(float fraction) {
    const double duration = getcurAnimation() ? getcurAnimation()->duration : 0;
    setTime(static_cast<float>(duration * std::clamp(fraction, 0.0f, 1.0f)));
}

void SpriterAnimManual::showCurrentFrame() {
    // Nested widgets go to the pool here, and `updateFrame` takes them out again.
    removeAllSpriterNodes();
    updateFrame();
}

}  // namespace ombrelast

/*
 * Scales unit draws from randomUnit into a range; nextNumber also records each draw in lastValue_,
 * and getRandomNumberInRange takes a second draw when its first lands below `to`.
 */
#include "Classes/Application/Utilities/RepeatableRandom.h"

namespace ombrelast {

float randomFloatInRange(float from, float to) {
    return from + randomUnit() * (to - from);
}

bool RepeatableRandom::initWithSeed(float seed) {
    lastValue_ = seed;
    return true;
}

float RepeatableRandom::nextNumber() {
    return lastValue_ = randomUnit();
}

float RepeatableRandom::getRandomNumberInRange(float from, float to) {
    const float span = std::trunc(to) + (to > 1 ? 1 : 0) - from;
    return from + nextNumber() * span < to ? from + nextNumber() * span : to;
}

}  // namespace ombrelast

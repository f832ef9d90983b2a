#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// A number from `from` up to `to`.
float randomFloatInRange(float from, float to);

/// One of `items`, which must not be empty.
template <class T>
const T& randomItem(const std::vector<T>& items) {
    return items[static_cast<size_t>(randomBelow(static_cast<int>(items.size())))];
}

/// The comics' source of chance. It draws from the game's random source; the seed is only its first "last value".
class RepeatableRandom : public Node {
public:
    static Ref<RepeatableRandom> create() { return make<RepeatableRandom>(); }
    bool initWithSeed(float seed);

    /// From 0 to 1.
    float nextNumber();
    /// Leans towards `to`, and may pass it by less than 1 when it is above 1.
    float getRandomNumberInRange(float from, float to);

private:
    float lastValue_ = 0;
};

}  // namespace ombrelast

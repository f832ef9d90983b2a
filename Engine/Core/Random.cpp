#include "Engine/Core/Random.h"

#include <random>

namespace engine {
namespace {

// The standard fixes this generator's output, so a seed means the same on every system.
std::mt19937_64& generator() {
    static std::mt19937_64 source(std::random_device{}());
    return source;
}

}  // namespace

void seedRandom(std::uint64_t seed) {
    generator().seed(seed);
}

std::uint32_t random32() {
    return static_cast<std::uint32_t>(generator()() >> 32);
}

int random31() {
    return static_cast<int>(random32() >> 1);
}

int randomBelow(int count) {
    return count > 0 ? random31() % count : 0;
}

float randomUnit() {
    constexpr int kFloatBits = 24;  // more could round up to 1
    return static_cast<float>(random32() >> (32 - kFloatBits)) / (1 << kFloatBits);
}

float randomSigned() {
    return randomUnit() * 2 - 1;
}

}  // namespace engine

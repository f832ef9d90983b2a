#pragma once

#include <cstdint>

// The one source of chance. The same seed gives the same game.

namespace engine {

void seedRandom(std::uint64_t seed);

/// 0 .. 2^32 - 1, the range of arc4random.
std::uint32_t random32();
/// 0 .. 2^31 - 1, the range of rand, random and lrand48.
int random31();
/// 0 .. count - 1; 0 when `count` is not positive.
int randomBelow(int count);
/// [0, 1)
float randomUnit();
/// [-1, 1)
float randomSigned();

}  // namespace engine

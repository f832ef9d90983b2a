/*
 * Checks Point's angles, which are in radians and grow counter-clockwise, and that normalizing a
 * zero vector gives zero.
 */
#include <numbers>

#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

TEST(Geometry, VectorAnglesTurnCounterClockwiseAndTheZeroVectorStaysZero) {
    EXPECT_NEAR(Point(0, 1).angle(), kQuarterTurn, 1e-6);
    EXPECT_THAT(Point::forAngle(kQuarterTurn), isNear({0, 1}));
    // Relative to the pivot (1, 1) the point is (0, -1), which turns to (1, 0) and so lands on (2,
    // 1).
    EXPECT_THAT(Point(1, 0).rotated(kQuarterTurn, {1, 1}), isNear({2, 1}));
    EXPECT_NEAR(Point(1, 0).angleTo({0, -1}), -kQuarterTurn, 1e-6);
    EXPECT_EQ(Point().normalized(), Point());
    EXPECT_THAT(Point(3, -4).normalized(), isNear({0.6f, -0.8f}, 1e-6f));
}

}  // namespace
}  // namespace engine

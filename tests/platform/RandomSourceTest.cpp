#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

namespace platform {
namespace {

// Seeded runs must replay: the source yields exactly the draws of the standard 32-bit Mersenne
// Twister with the same seed.
TEST(RandomSourceTest, ReplaysTheStandardMersenneTwister) {
  for (std::uint32_t seed : {0u, 5489u, 0xDEADBEEFu}) {
    RandomSource source(seed);
    std::mt19937 reference(seed);
    std::uniform_int_distribution<int> fullRange(INT_MIN, INT_MAX);
    for (int draw = 0; draw < 2000; ++draw) {
      ASSERT_EQ(source.RangeInclusive(INT_MIN, INT_MAX), fullRange(reference))
          << "seed " << seed << " draw " << draw;
    }
  }
}

}  // namespace
}  // namespace platform

#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one uniform random source of the game. Unseeded in play, seeded in tests and the headless
// runner.
class RandomSource {
 public:
  RandomSource();  // seeded from the device
  explicit RandomSource(std::uint32_t seed) { Seed(seed); }

  void Seed(std::uint32_t seed) { m_engine.seed(seed); }

  // Whole number in [min, max): the upper end is excluded. Returns min when the range is empty.
  int Range(int min, int max);
  // Whole number from a to b with both ends included.
  int RangeInclusive(int a, int b);
  // Float in [min, max], both ends included.
  float Range(float min, float max);

 private:
  // std::mt19937 with its state in 32-bit words: the very same sequence, about twice as fast as the
  // standard alias, whose std::uint_fast32_t words are 64 bits wide on our toolchain.
  using Engine =
      std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908b0dfu, 11, 0xffffffffu, 7,
                                   0x9d2c5680u, 15, 0xefc60000u, 18, 1812433253u>;

  Engine m_engine;
};

}  // namespace platform

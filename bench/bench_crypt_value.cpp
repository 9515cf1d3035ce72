/*
 * Times reads and writes of a GCryptValue holding a 32-bit integer, with the game's random source
 * seeded alike before each benchmark.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "framework/GCryptValue.h"
#include "platform/GameRandom.h"

namespace {

void BM_ProtectedIntRead(benchmark::State& state) {
  platform::GameRandom().Seed(1);
  GCryptValue<std::int32_t> value(1234);
  for (auto _ : state) {
    benchmark::DoNotOptimize(value.value());
  }
}
BENCHMARK(BM_ProtectedIntRead);

void BM_ProtectedIntWrite(benchmark::State& state) {
  platform::GameRandom().Seed(1);
  GCryptValue<std::int32_t> value;
  std::int32_t next = 0;
  for (auto _ : state) {
    // Counts up from 1, so that each write stores a different number from the last.
    value.value(++next);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ProtectedIntWrite);

}  // namespace

/*
 * Times StepFrame on an engine with no content registered and no scene started; the virtual clock
 * and fixed seed give each run the same start.
 */
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"

namespace {

void BM_HeadlessFrameOfAnEmptyScene(benchmark::State& state) {
  platform::EngineOptions options;
  options.clock = platform::DeviceClock::Virtual(platform::DateTime::FromFields(2026, 1, 1));
  options.seed = 1;
  platform::Engine engine(options);
  platform::HeadlessBackend backend(engine);
  for (auto _ : state) {
    backend.StepFrame();
  }
}
BENCHMARK(BM_HeadlessFrameOfAnEmptyScene);

}  // namespace

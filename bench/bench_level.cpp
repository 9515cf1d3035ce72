#include <benchmark/benchmark.h>

#include <optional>

#include "apps/GameSetup.h"
#include "apps/LevelAutoplay.h"
#include "apps/LevelDriver.h"
#include "platform/HeadlessBackend.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PPlayManager.h"

namespace {

// A seeded engine with the game's content, in the level scene of the 9 by 9 stage 100.
struct LevelBench {
  LevelBench() : engine(Options()), backend(engine), driver(backend) {
    GameSetup::RegisterContent(engine);
    driver.PlayStage(100);
    driver.UntilIdle(LevelDriver::kDefaultMaxFrames);
  }
  static platform::EngineOptions Options() {
    platform::EngineOptions options;
    options.resources = MOSSBURY_RESOURCES_DIR;
    options.clock = platform::DeviceClock::Virtual(platform::DateTime::FromFields(2026, 1, 1, 9));
    options.seed = 7;
    return options;
  }
  // Swaps the first hint that the board offers; false when there is none or the level is over.
  bool StartMove() {
    if (PPlayManager::Inst().IsLevelOver()) {
      return false;
    }
    for (const PSlotList& hint : PBlockManager::Inst().SearchHint()) {
      if (const std::optional<LevelAutoplay::Move> move = LevelAutoplay::HintMove(hint)) {
        return driver.Swap(move->x1, move->y1, move->x2, move->y2);
      }
    }
    return false;
  }

  platform::Engine engine;
  platform::HeadlessBackend backend;
  LevelDriver driver;
};

// A fresh level once the running one has ended, outside the timing.
void StartMoveOrLevel(benchmark::State& state, std::optional<LevelBench>& bench) {
  if (!bench->StartMove()) {
    state.PauseTiming();
    bench.reset();
    bench.emplace();
    bench->StartMove();
    state.ResumeTiming();
  }
}

// One headless frame of the level while its board matches, falls and refills.
void BM_LevelFrameWhileCascading(benchmark::State& state) {
  std::optional<LevelBench> bench(std::in_place);
  for (auto _ : state) {
    if (PPlayManager::Inst().waitingForInput() || PPlayManager::Inst().IsLevelOver()) {
      StartMoveOrLevel(state, bench);
    }
    bench->backend.StepFrame();
  }
}
BENCHMARK(BM_LevelFrameWhileCascading);

// A complete move, from the swap to the settle, with the frames it takes.
void BM_CompleteMove(benchmark::State& state) {
  std::optional<LevelBench> bench(std::in_place);
  std::int64_t frames = 0;
  for (auto _ : state) {
    StartMoveOrLevel(state, bench);
    frames += bench->driver.UntilIdle(LevelDriver::kDefaultMaxFrames);
  }
  state.counters["frames_per_move"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CompleteMove);

}  // namespace

#include <benchmark/benchmark.h>

#include "apps/GameSetup.h"
#include "data/PCsvManager.h"
#include "framework/GameSettings.h"
#include "platform/HeadlessBackend.h"
#include "worldmap/PSceneIntro.h"

namespace {

platform::EngineOptions Options() {
  platform::EngineOptions options;
  options.resources = MOSSBURY_RESOURCES_DIR;
  options.clock = platform::DeviceClock::Virtual(platform::DateTime::FromFields(2026, 1, 1, 9));
  options.seed = 7;
  options.deviceLanguage = "English";
  return options;
}

// A new player's start-up, headless and without a network, from the start-up scene to the first
// frame of the world map: the stored state read and every data table loaded one per frame (the
// target is under 100 ms of CPU time). Engine set-up and content registration are not counted.
void BM_StartUpToTheMap(benchmark::State& state) {
  GameSettings().Set("aes_key", "0123456789abcdef0123456789ABCDEF");
  for (auto _ : state) {
    state.PauseTiming();
    PSceneIntro::g_IsLoaded = false;
    {
      platform::Engine engine(Options());
      platform::HeadlessBackend backend(engine);
      GameSetup::RegisterContent(engine);
      state.ResumeTiming();
      GameSetup::StartGame(engine, GameSetup::kStartScene);
      const bool done = GameSetup::RunStartUp(backend);
      backend.StepFrame();  // the map's first frame
      state.PauseTiming();
      if (!done || engine.scenes().activeScene() != GameSetup::kFirstScene) {
        state.SkipWithError("the start-up did not reach the map");
      }
      for (const PCsvManager::S_Table& table : PCsvManager::Inst().Tables()) {
        if (!table.csv->IsLoaded()) {
          state.SkipWithError("a table was not loaded");
        }
      }
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToTheMap)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

#include <benchmark/benchmark.h>

#include "apps/GameSetup.h"
#include "worldmap/PSceneIntro.h"
#include "data/PStorage.h"
#include "framework/GameSettings.h"
#include "platform/Engine.h"

namespace {

// The game's persistent managers read from an empty store, as on a first start, with nothing
// changed since.
platform::EngineOptions Options() {
  GameSettings().Set("aes_key", "0123456789abcdef0123456789abcdef");
  platform::EngineOptions options;
  options.resources = MOSSBURY_RESOURCES_DIR;
  options.clock = platform::DeviceClock::Virtual(platform::DateTime::FromFields(2026, 1, 1, 9));
  options.seed = 1;
  options.deviceLanguage = "English";
  return options;
}

// What the save cycle does on a fixed step in which nothing changed: every manager asked, no
// write, no flush.
void BM_SaveCycleStepNothingChanged(benchmark::State& state) {
  platform::Engine engine(Options());
  GameSetup::RegisterContent(engine);
  PSceneIntro::LoadStoredState();
  engine.RunFixedStep();
  PStorage& storage = PStorage::Inst();
  for (auto _ : state) {
    storage.SaveToDevice();
  }
  if (engine.preferences().unflushed()) {
    state.SkipWithError("something was written");
  }
}
BENCHMARK(BM_SaveCycleStepNothingChanged);

// A whole fixed step of the engine with the save cycle and the managers it saves (the profile's
// heart recharge included), no scene.
void BM_FixedStepWithTheManagersNothingChanged(benchmark::State& state) {
  platform::Engine engine(Options());
  GameSetup::RegisterContent(engine);
  PSceneIntro::LoadStoredState();
  engine.RunFixedStep();
  for (auto _ : state) {
    engine.RunFixedStep();
  }
  if (engine.preferences().unflushed()) {
    state.SkipWithError("something was written");
  }
}
BENCHMARK(BM_FixedStepWithTheManagersNothingChanged);

}  // namespace

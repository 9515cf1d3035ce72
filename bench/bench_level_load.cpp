#include <benchmark/benchmark.h>

#include "platform/Base64.h"
#include "platform/Resources.h"
#include "puzzle/PMapData.h"

namespace {

// A 9 by 9 level with all its optional groups: extra settings, conveyor links and a bomb range. A
// copy kept with the benchmarks, so that the numbers stay comparable while the shipped stages
// are calibrated.
std::string FullLevelText() {
  const platform::Resources resources(MOSSBURY_BENCH_DATA_DIR);
  return resources.LoadText("level-full").value_or("");
}

void BM_LoadFullLevelFromItsText(benchmark::State& state) {
  const std::string text = FullLevelText();
  PMapData map;
  for (auto _ : state) {
    if (!map.LoadText("level-full", text)) {
      state.SkipWithError("the level did not load");
      break;
    }
    benchmark::DoNotOptimize(map.data.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadFullLevelFromItsText);

// The floor: decoding the same text alone.
void BM_DecodeFullLevelText(benchmark::State& state) {
  const std::string text = FullLevelText();
  const std::string_view base64(text.data(), text.find_last_not_of("\n") + 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::Base64Decode(base64));
  }
}
BENCHMARK(BM_DecodeFullLevelText);

}  // namespace

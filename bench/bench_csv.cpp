#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/PCsvManager.h"
#include "framework/GCSVParser.h"
#include "platform/Engine.h"

namespace {

// A reader like the game's: it copies a few cells of every row out of the callback.
class BenchReader : public GCSVParser {
 public:
  BenchReader() {
    m_OnCallback = [this](Row& row) {
      sum += GetItem_Int(row, "seq") + GetItem_Int(row, "count");
      names.push_back(GetItem_Str(row, "name"));
    };
  }
  long long sum = 0;
  std::vector<std::string> names;
};

std::string Table(int rows) {
  std::string text = "seq,name,type,count,rate,level,reward,desc\r\n";
  for (int i = 0; i < rows; ++i) {
    text += std::to_string(i) + ",Item" + std::to_string(i) + ",Clover," + std::to_string(i % 50) +
            "," + std::to_string(i % 100) + ".25," + std::to_string(i % 372) +
            ",\"a, b\",Some description text\r\n";
  }
  return text;
}

void BM_ParseTableOf1000Rows(benchmark::State& state) {
  const std::string text = Table(1000);
  for (auto _ : state) {
    BenchReader reader;
    reader.LoadString(text);
    benchmark::DoNotOptimize(reader.sum);
  }
}
BENCHMARK(BM_ParseTableOf1000Rows)->Unit(benchmark::kMicrosecond);

// Start-up's bulk load: the twenty shipped tables through a fresh table manager (target: under
// 5 ms in all). The engine around it is made and dropped outside the timing.
void BM_LoadEveryShippedTable(benchmark::State& state) {
  platform::EngineOptions options;
  options.resources = MOSSBURY_RESOURCES_DIR;
  options.seed = 1;
  int tables = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<platform::Engine>(options);
    state.ResumeTiming();
    PCsvManager& manager = PCsvManager::Inst();
    while (manager.csv().Load()) {
      ++tables;
    }
    benchmark::DoNotOptimize(manager.csvQuestEN().list.size());
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["tables"] = benchmark::Counter(tables, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadEveryShippedTable)->Unit(benchmark::kMillisecond);

}  // namespace

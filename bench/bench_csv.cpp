#include <benchmark/benchmark.h>

#include <string>

#include "framework/GCSVParser.h"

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

}  // namespace

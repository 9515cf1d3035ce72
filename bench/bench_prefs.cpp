#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework/GCryptPlayerPrefs.h"
#include "framework/GameSettings.h"
#include "platform/PreferenceStore.h"

namespace {

constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";

void BM_EncryptedSetIntGetInt(benchmark::State& state) {
  GameSettings().Set("aes_key", kKey);
  platform::PreferenceStore store;
  GCryptPlayerPrefs::UseStore(&store);
  int value = 0;
  for (auto _ : state) {
    GCryptPlayerPrefs::SetInt("tkw_usr_clover", ++value);
    benchmark::DoNotOptimize(GCryptPlayerPrefs::GetInt("tkw_usr_clover", 0));
  }
  GCryptPlayerPrefs::UseStore(nullptr);
}
BENCHMARK(BM_EncryptedSetIntGetInt);

// A flush of a store the size of a late-game save: 500 encrypted keys and values.
void BM_FlushOf500Keys(benchmark::State& state) {
  GameSettings().Set("aes_key", kKey);
  std::string folder = (std::filesystem::temp_directory_path() / "mossbury-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    platform::PreferenceStore store{std::filesystem::path(folder)};
    GCryptPlayerPrefs::UseStore(&store);
    for (int i = 0; i < 500; ++i) {
      GCryptPlayerPrefs::SetString("tkw_bench_key_" + std::to_string(i),
                                   "1&True&2026-01-05 21:03:07&" + std::to_string(i));
    }
    for (auto _ : state) {
      benchmark::DoNotOptimize(store.Flush());
    }
    GCryptPlayerPrefs::UseStore(nullptr);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FlushOf500Keys)->Unit(benchmark::kMillisecond);

}  // namespace

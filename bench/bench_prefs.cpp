#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/GCryptPlayerPrefs.h"
#include "framework/GameSettings.h"
#include "platform/Base64.h"
#include "platform/JsonText.h"
#include "platform/PreferenceStore.h"

namespace {

constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";

// A fresh folder under the system's temporary folder, removed with its files at the end.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "mossbury-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) {
      m_path = pattern;
    }
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  // Empty when no folder could be made.
  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

// The Base64 of one cipher block made of the number: the shape of a stored key or value.
std::string Block(std::uint64_t number, std::uint8_t fill) {
  std::array<std::uint8_t, 16> bytes{};
  bytes.fill(fill);
  for (int i = 0; i < 8; ++i) {
    bytes[i] = static_cast<std::uint8_t>(number >> (8 * i));
  }
  return platform::Base64Encode(bytes);
}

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
  const BenchFolder folder;
  if (folder.path().empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  platform::PreferenceStore store{folder.path()};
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
BENCHMARK(BM_FlushOf500Keys)->Unit(benchmark::kMillisecond);

// Opening a store file of many entries, up to as many as the size limit admits: the time grows
// with the number of entries, not with its square.
void BM_LoadOfManyKeys(benchmark::State& state) {
  const BenchFolder folder;
  if (folder.path().empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const auto count = static_cast<std::uint64_t>(state.range(0));
  {
    std::ofstream file(folder.path() / platform::PreferenceStore::kFileName, std::ios::binary);
    file << '{';
    for (std::uint64_t i = 0; i < count; ++i) {
      file << (i > 0 ? "," : "") << '"' << Block(i, 0x4B) << "\":\"" << Block(i, 0x56) << '"';
    }
    file << '}';
  }
  for (auto _ : state) {
    const platform::PreferenceStore store{folder.path()};
    if (store.size() != count) {
      state.SkipWithError("the file was not read whole");
      return;
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadOfManyKeys)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Reading a stored dictionary of many entries, as GetDictionary does.
void BM_ReadDictionaryOfManyKeys(benchmark::State& state) {
  std::string text = "{";
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    text += (i > 0 ? ",\"" : "\"") + std::to_string(i) + "\":\"1&True&01\\/05\\/2026\"";
  }
  text += "}";
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::JsonText::Read(text));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadDictionaryOfManyKeys)
    ->RangeMultiplier(4)
    ->Range(1 << 8, 1 << 14)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

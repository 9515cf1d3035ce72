/*
 * Stores each input as a table resource and loads it with a fresh instance of each reader through
 * a GCSVManager. Every reader loads the table twice, and the kept rows are then read cell by cell.
 * A broken expectation prints a message and aborts, which the fuzzer sees as a crash.
 */
#include "FuzzTable.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "FuzzResources.h"
#include "data/PWorldBattleCsv.h"
#include "framework/GCSVManager.h"
#include "framework/GCSVParser.h"

namespace {

constexpr std::string_view kTablePath = "Csv/Fuzz";

// The readers fed with every input: the base reader, which keeps its rows, and the game's table
// readers, which take them through their row callbacks. A new reader joins with one line.
const std::vector<std::function<std::unique_ptr<GCSVParser>()>>& Readers() {
  static const std::vector<std::function<std::unique_ptr<GCSVParser>()>> readers = {
      [] { return std::make_unique<GCSVParser>(); },
      [] { return std::make_unique<PWorldBattleCsv>(); },
  };
  return readers;
}

void Expect(bool holds, std::string_view what) {
  if (!holds) {
    std::fprintf(stderr, "table fuzzer: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
  }
}

void ReadEveryKeptCell(const GCSVParser& reader) {
  for (const GCSVParser::Row& row : reader.listData()) {
    for (const auto& [column, text] : row) {
      // A cell may hold any text, so the number results are ignored and the calls only have to
      // return.
      GCSVParser::GetItem_Int(row, column);
      GCSVParser::GetItem_Float(row, column);
      Expect(GCSVParser::GetItem_Str(row, column) == text, "a kept cell reads back changed");
    }
  }
}

}  // namespace

void FuzzTableReader(GCSVParser& reader, std::string_view path) {
  GCSVManager manager;
  manager.Add(reader, path);
  manager.Load();
  Expect(reader.IsLoaded(), "a stored table did not load");
  const std::size_t kept = reader.listData().size();
  // Release allows another load but keeps the rows, so 3 rows become 6. A reader that keeps none
  // compares 0 with 0.
  reader.Release();
  Expect(manager.Load(reader) && reader.IsLoaded(), "a stored table did not load again");
  Expect(reader.listData().size() == 2 * kept, "loading again did not keep every row again");
  ReadEveryKeptCell(reader);
}

void FuzzTable(const std::uint8_t* data, std::size_t size) {
  FuzzResources::Instance().Write(kTablePath, std::span<const std::uint8_t>(data, size));
  for (const auto& make : Readers()) {
    const std::unique_ptr<GCSVParser> reader = make();
    FuzzTableReader(*reader, kTablePath);
  }
}

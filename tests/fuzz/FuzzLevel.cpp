#include "FuzzLevel.h"

#include <span>

#include "FuzzResources.h"
#include "platform/NrbfReader.h"
#include "puzzle/PMapData.h"

namespace {

constexpr std::string_view kLevelPath = "Map/Fuzz";

void ReadEveryMessage(std::span<const std::uint8_t> bytes) {
  platform::NrbfReader reader(bytes);
  try {
    while (!reader.AtEnd()) {
      reader.ReadMessage();
    }
  } catch (const platform::NrbfError&) {
  }
}

}  // namespace

void FuzzLevel(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return;
  }
  const FuzzResources& resources = FuzzResources::Instance();
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  PMapData map;
  if (data[0] % 2 == 0) {
    resources.Write(kLevelPath, rest);
    map.Load(kLevelPath);
  } else {
    ReadEveryMessage(rest);
    map.LoadBytes(kLevelPath, rest);
  }
}

#include "FuzzLevel.h"

#include <span>

#include "platform/DebugLog.h"
#include "platform/NrbfReader.h"
#include "puzzle/PMapData.h"

void FuzzLevelBytes(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  platform::NrbfReader reader(bytes);
  try {
    while (!reader.AtEnd()) {
      reader.ReadMessage();
    }
  } catch (const platform::NrbfError&) {
  }
  const platform::DebugLog::Sink previous = platform::DebugLog::SetSink(nullptr);
  PMapData map;
  map.LoadBytes("fuzz", bytes);
  platform::DebugLog::SetSink(previous);
}

#include "FuzzLevel.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "FuzzResources.h"
#include "platform/Base64.h"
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

// The decoder is strict, so a text it takes is the one encoding of its bytes: encoding them again
// gives the text back, whichever way the processor decoded it. Checked on the level text without
// its white space, as the loader decodes it.
void ExpectBase64RoundTrip(std::span<const std::uint8_t> text) {
  std::string chars;
  for (const std::uint8_t c : text) {
    if (std::string_view(" \t\n\r\f\v").find(static_cast<char>(c)) == std::string_view::npos) {
      chars.push_back(static_cast<char>(c));
    }
  }
  const std::optional<std::vector<std::uint8_t>> bytes = platform::Base64Decode(chars);
  if (bytes && platform::Base64Encode(*bytes) != chars) {
    std::fprintf(stderr, "level fuzzer: Base64 text decodes to bytes that encode otherwise\n");
    std::abort();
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
    ExpectBase64RoundTrip(rest);
    resources.Write(kLevelPath, rest);
    map.Load(kLevelPath);
  } else {
    ReadEveryMessage(rest);
    map.LoadBytes(kLevelPath, rest);
  }
}

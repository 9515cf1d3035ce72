#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/PMapData.h"

// A readable level source: "key = value" settings for the header and extra-setting fields, the
// walls, link tiles and mission target cells as lists of cells, then a text grid of cell types
// after a "grid:" line (tools/README.md describes it). Parse gives the records of the level file;
// the derived members stay unset.
class LevelSource {
 public:
  static std::optional<PMapData> Parse(std::string_view text, std::vector<std::string>& errors);
};

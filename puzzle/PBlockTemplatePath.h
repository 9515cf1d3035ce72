#pragma once

#include <string>

#include "puzzle/PMapData.h"

// The object template a block of a cell type is made from; empty for a type without a block.
// Colours (1 to 6) are written in decimal; the plain pets of a fixed colour ignore it.
struct PBlockTemplatePath {
  static std::string Path(PMapData::E_TYPE eType, int nColour);
};

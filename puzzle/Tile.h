#pragma once

#include <cstdint>

// One cell entry of a level file: its type (a PMapData::E_TYPE value), and for link tiles the cell
// it leads to.
struct Tile {
  std::int32_t idx = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t val = 0;
  bool active = false;
  std::int32_t linkX = 0;
  std::int32_t linkY = 0;

  bool operator==(const Tile&) const = default;
};

#pragma once

#include <cstdint>

// Marks (or unmarks) one cell as a mission target cell, where vaccines and seeds are brought.
struct MapFileTail {
  bool isMissionDst = false;
  std::int32_t missionDstX = -1;
  std::int32_t missionDstY = -1;

  bool operator==(const MapFileTail&) const = default;
};

#pragma once

#include <string>
#include <vector>

class PMapData;

// The rules a level's records must meet before the board is built from them: board size, colour
// count, score, array lengths, tile coverage, cell types, missions, zombie strength, mission target
// cells, link tiles and closed conveyor loops.
class PMapValidator {
 public:
  // Every rule the records break, one line each; empty when the level is valid.
  static std::vector<std::string> Errors(const PMapData& map);
};

#pragma once

#include <string>
#include <vector>

class PMapData;

// The rules a level's records must meet before the board is built from them: board size, colour
// count, move limit, score, time bomb range, array lengths, tile coverage, cell types, missions,
// zombie strength, mission target cells, closed conveyor loops, and falls that always come to an
// end (no way for falling blocks, straight down, diagonally or through warps, to come back round to
// a cell).
class PMapValidator {
 public:
  // Every rule the records break, one line each; empty when the level is valid.
  static std::vector<std::string> Errors(const PMapData& map);
  // The warp entries of a valid level that the board skips, one line each: those naming a hole
  // or a cell off the board.
  static std::vector<std::string> SkippedWarps(const PMapData& map);
};

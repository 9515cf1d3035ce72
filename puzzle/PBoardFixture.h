#pragma once

#include <string_view>

#include "puzzle/PMapData.h"

// Level data from a small text grid, for tests, benchmarks and tools. One row per line, cells
// separated by spaces; each cell is a type code followed by optional wall marks:
//   "."  a hole          "1".."6"  a pet of that colour   "b"  a pet of a random colour
//   "r"  rock   "v" virus   "i" ice   "x" box   "X" two-step box   "g" grilled pet
//   "c"  carrot "w" pet on water   "o" random box   "k" candy   "z" zombie of kind 1
//   "H" "V" "B" "U" "C"  horizontal, vertical, bomb, unicorn and cross rocket pets
//   "#nn"  any cell type by its number
//   a trailing "|" puts a wall on the cell's right edge, "_" on its bottom edge.
// The board is square: its size is the larger of the row count and the longest row, missing cells
// are holes. Every column has a pet maker unless makers says otherwise ("1" or "0" per column).
struct PBoardFixture {
  struct Options {
    int petCount = 5;
    std::string_view makers;  // empty: a pet maker on every column
  };

  static PMapData Build(std::string_view grid, const Options& options);
  static PMapData Build(std::string_view grid) { return Build(grid, Options{}); }

  // Link tiles and mission targets on level data already built.
  static void AddWarp(PMapData& map, int fromX, int fromY, int toX, int toY);
  static void AddConveyor(PMapData& map, int fromX, int fromY, int toX, int toY);
  static void AddMissionTarget(PMapData& map, int x, int y);
};

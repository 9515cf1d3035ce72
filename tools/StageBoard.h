#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The board of a planned stage: a square of cells in a named shape, its walls, conveyor loops and
// warps from named patterns, mission target cells, and the cell types placed on it. Everything is
// laid out from the board's size, mirrored from left to right where it can be.
class StageBoard {
 public:
  using Cell = std::pair<int, int>;  // x from the left, y from the top
  class Random;

  // Shapes: square, corners, bevel, plus, diamond, ring, hourglass, funnel, arch, gap, split. Holes
  // inside a column leave the cells below them to be refilled from the side or by a warp.
  static std::optional<StageBoard> Make(std::string_view shape, int size);

  // Walls: none, shelf (under the upper third at both sides), ledge (under the middle of the
  // centre third), posts (either side of the centre column in the middle rows). Horizontal walls
  // sit under every other cell.
  bool AddWalls(std::string_view pattern);
  // Conveyors: none, corners (a loop of four in each lower corner), band (the two middle rows as
  // one loop), frame (the ring two cells in from the edge).
  bool AddConveyor(std::string_view pattern);
  // Warps: none, gaps (over every hole that has cells above and below it in its column).
  bool AddWarps(std::string_view pattern);
  // Mission target cells on the lowest cell of count columns spread evenly.
  bool AddTargets(int count);

  // Where placed types go: scatter (anywhere, drawn), bottom, top, middle, sides, or above (the
  // columns of the mission target cells, from the top). Types that never fall keep out of the top
  // two cells of each column, of conveyors, warps and mission target cells. Types whose colour the
  // game draws keep out of lines of three with one another where they can. Returns how many were
  // placed.
  int Place(std::string_view type, int count, std::string_view where, Random& random);

  // Gives the plain pets (BLOCK) colours of their own (PET1 to PETn, of the stage's colours) so
  // that the board starts without a line: no three cells in a row or a column can be of one
  // colour, whatever colours the game draws for the pets it colours itself (under boards and
  // grills, specials, role pets), as far as those leave room. A plain pet keeps a colour drawn by
  // the game where no colour could make a line there. Of a few draws the first that leaves
  // kMinMoves swaps lining up three pets of chosen colours is taken, else the one with the most.
  static constexpr int kMinMoves = 3;
  void ColourPets(int colours, Random& random);

  // Cells that nothing can ever refill: no pet maker, no open cell above them or diagonally
  // above, no warp.
  std::vector<Cell> Unfed() const;

  int size() const { return m_size; }
  bool IsCell(Cell cell) const;
  int CellCount() const;
  // How many cells hold one of the types.
  int Count(const std::set<std::string, std::less<>>& types) const;
  // The walls, links, targets and grid as level source lines.
  std::string SourceLines() const;

 private:
  explicit StageBoard(int size);
  const std::string& TypeAt(Cell cell) const;
  bool IsFree(Cell cell, bool blocking) const;
  // No line of three cells through the cell holds another whose colour the game draws.
  bool IsApart(Cell cell) const;
  bool IsFed(Cell cell, const std::set<Cell>& fed) const;
  int TopOf(int x) const;
  void Loop(int x0, int y0, int width, int height);
  std::vector<Cell> Candidates(std::string_view where, bool blocking, Random& random) const;

  int m_size = 0;
  std::vector<std::string> m_grid;  // y * size + x; "." is a hole
  std::set<Cell> m_wallVert;
  std::set<Cell> m_wallHori;
  std::vector<std::pair<Cell, Cell>> m_conveyor;
  std::vector<std::pair<Cell, Cell>> m_warps;
  std::vector<Cell> m_targets;
};

// A small random source of our own, so that a plan makes the same boards on every machine.
class StageBoard::Random {
 public:
  explicit Random(std::uint64_t seed) : m_state(seed) {}
  static Random ForName(std::string_view name);
  // Uniform in [0, bound).
  std::uint64_t Below(std::uint64_t bound);

 private:
  std::uint64_t m_state;
};

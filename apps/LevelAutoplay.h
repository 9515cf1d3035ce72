#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PBoardTypes.h"

namespace platform {
class HeadlessBackend;
}

// Plays a level to its end as a plain player would, taking the best-ranked hint each time and
// closing the mid-level gift: one line per move (and one when it closes the gift), then a line with
// the outcome, score, moves made, grade and the count left of each mission. The level is a stage id
// or a level file.
class LevelAutoplay {
 public:
  // The most moves a level is played with: the HUD's move counter shows two digits.
  static constexpr int kMaxMoves = 99;

  struct Move {
    int x1, y1, x2, y2;
  };

  // 0 when the level was played to its end (won or failed), 1 when it cannot be loaded or gets
  // stuck.
  // The level starts with the given moves (1 to kMaxMoves) instead of its own, when there are any.
  static int Run(platform::HeadlessBackend& backend, const std::string& level,
                 std::optional<int> moves, std::ostream& out, std::ostream& err);
  // The swap a hint stands for: its two cells, or for a line its odd pet's move into the line.
  static std::optional<Move> HintMove(const PSlotList& hint);
  // The moves of the board's hints, the best first: a pair of specials, then the lines that hit
  // obstacles and zombies, clear grills and boards, carry seeds and vaccines towards
  // mission target cells or spread water to bottles, then lower lines before higher ones.
  static std::vector<Move> RankedMoves();
  // The moves a player tries: the swap a tutorial step leads while one shows, else the ranked
  // moves.
  static std::vector<Move> Candidates();
};

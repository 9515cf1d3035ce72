#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/StagePlan.h"

// Writes the level source of each stage of a stage plan. The plan's own keys lay out the board
// and the missions; every other key is a level source setting, copied as it stands:
//   note      the comment line of the source
//   board     SHAPE SIZE (StageBoard's shapes)
//   colours   the number of pet colours
//   walls, conveyor, warp   StageBoard's patterns
//   targets   the number of mission target cells
//   place     TYPE:COUNT[@WHERE] entries, placed in order
//   missions  up to three KIND:COUNT entries; PET is a pet colour of the stage's choosing, and the
//             count "all" is the number of cells placed that the mission clears
//   moves     a number, or "auto" with an optional +N or -N: the move rule below
//   score     the target score per move
//   target    the target score itself (a calibrated stage's), in place of the points per move
// The same plan always gives the same sources.
class StageGenerator {
 public:
  using Source = std::pair<std::string, std::string>;  // stage name, level source

  static std::optional<std::string> Generate(const StagePlan::Stage& stage,
                                             std::vector<std::string>& errors);
  // Every stage of a plan's text, in plan order; none when any stage fails. The calibration (the
  // same syntax, "stage N" blocks only) sets a stage's measured "moves", "target" and "step" over
  // the plan's; its "opening" is only a record.
  static std::optional<std::vector<Source>> GenerateAll(std::string_view plan,
                                                        std::string_view calibration,
                                                        std::vector<std::string>& errors);
  // The move rule: 8 moves, one more per ten cells, and the missions' own share (a pet of the
  // level's colours c costs c/12 moves, an obstacle from half a move to four).
  static int AutoMoves(int cells, int colours,
                       const std::vector<std::pair<std::string, int>>& missions);
};

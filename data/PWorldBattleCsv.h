#pragma once

#include <vector>

#include "data/PWorldBattle.h"
#include "framework/GCSVParser.h"

// The reader of the world table "Csv/worldmap": one row per world, in file order. Its row count is
// the number of worlds; world ids run from 1 to it.
class PWorldBattleCsv : public GCSVParser {
 public:
  PWorldBattleCsv();

  std::vector<PWorldBattle> list;

  // The first row of the world, none when the table has no row for it.
  const PWorldBattle* Find(int worldID) const;
};

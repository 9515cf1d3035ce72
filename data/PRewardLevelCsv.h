#pragma once

#include <array>

#include "data/PChanceCsv.h"
#include "data/PRewardLevel.h"

// The level reward table "Csv/RewardLevel": one row per possible reward. A draw is not rounded and
// falls back to the last reward.
class PRewardLevelCsv : public PChanceCsv<PRewardLevel> {
 public:
  using Field = PCsvField<PRewardLevel>;
  static constexpr std::array<Field, 4> kFields = {{
      {"item", &PRewardLevel::templateName},
      {"name", &PRewardLevel::name},
      {"percentage", &PRewardLevel::ratio},
      {"type", &PRewardLevel::itemType},
  }};
  static constexpr PWeightedRowPick kPick{PWeightedRowPick::None, PWeightedRowPick::LastRow};

  PRewardLevelCsv() : PChanceCsv(kFields, kPick) {}
};

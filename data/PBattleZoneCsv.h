#pragma once

#include <array>

#include "data/PBattleZone.h"
#include "data/PChanceCsv.h"

// The battle-zone reward table "Csv/Battlezone": one row per possible win reward. A draw is rounded
// to one decimal and falls back to the last reward.
class PBattleZoneCsv : public PChanceCsv<PBattleZone> {
 public:
  using Field = PCsvField<PBattleZone>;
  static constexpr std::array<Field, 4> kFields = {{
      {"prefab", &PBattleZone::templateName},
      {"desc", &PBattleZone::desc},
      {"count", &PBattleZone::count},
      {"percentage", &PBattleZone::ratio},
  }};
  static constexpr PWeightedRowPick kPick{PWeightedRowPick::Tenth, PWeightedRowPick::LastRow};

  PBattleZoneCsv() : PChanceCsv(kFields, kPick) {}

 protected:
  void OnRead(PBattleZone& record) override;
};

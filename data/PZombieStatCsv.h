#pragma once

#include <array>

#include "data/PListCsv.h"
#include "data/PZombieStat.h"

// The zombie stat table "Csv/ZombieStat": one row per zombie level, in file order.
class PZombieStatCsv : public PListCsv<PZombieStat> {
 public:
  using Field = PCsvField<PZombieStat>;
  static constexpr std::array<Field, 11> kFields = {{
      {"lv", &PZombieStat::Lv},
      {"hp", &PZombieStat::Hp},
      {"atk", &PZombieStat::Atk},
      {"atk cooltime", &PZombieStat::AtkCoolTime},
      {"atk percent", &PZombieStat::AtkPercent},
      {"defence", &PZombieStat::Defence},
      {"defence percent", &PZombieStat::DefencePercent},
      {"move speed", &PZombieStat::MoveSpeed},
      {"chase time", &PZombieStat::ChaseTime},
      {"chase percent", &PZombieStat::ChasePercent},
      {"exp", &PZombieStat::Exp},
  }};

  PZombieStatCsv() : PListCsv(kFields) {}

  // The first row of the level; none when the table has no row for it.
  const PZombieStat* Find(int lv) const { return FindFirst(&PZombieStat::Lv, lv); }
};

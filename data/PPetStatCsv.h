#pragma once

#include <array>

#include "data/PListCsv.h"
#include "data/PPetStat.h"

// The pet stat table "Csv/PetStat": one row per pet level, in file order.
class PPetStatCsv : public PListCsv<PPetStat> {
 public:
  using Field = PCsvField<PPetStat>;
  static constexpr std::array<Field, 19> kFields = {{
      {"lv", &PPetStat::Lv},
      {"exp", &PPetStat::Exp},
      {"move speed", &PPetStat::MoveSpeed},
      {"hp", &PPetStat::Hp},
      {"atk", &PPetStat::Atk},
      {"atk cooltime", &PPetStat::AtkCoolTime},
      {"atk percent", &PPetStat::AtkPercent},
      {"crticalAtk", &PPetStat::CritcalAtk},
      {"critical percent", &PPetStat::CriticalPercent},
      {"defence", &PPetStat::Defence},
      {"defence percent", &PPetStat::DefencePercent},
      {"star Qty", &PPetStat::cvStarQty},
      {"exp per get star", &PPetStat::cvExpPerGetsStar},
      {"getStar cooltime", &PPetStat::cvGetStarCooltime},
      {"return star", &PPetStat::cvReturnStar},
      {"care time", &PPetStat::cvCareTime},
      {"lvUp rewardStar", &PPetStat::cvLvUpRewardStar},
      {"atk needStar", &PPetStat::cvAtkNeedStar},
      {"speed needStar", &PPetStat::cvSpeedNeedStar},
  }};

  PPetStatCsv() : PListCsv(kFields) {}

  // The first row of the level; none when the table has no row for it.
  const PPetStat* Find(int lv) const { return FindFirst(&PPetStat::Lv, lv); }
};

#pragma once

#include <array>

#include "data/PListCsv.h"
#include "data/PWorldBattle.h"

// The world table "Csv/worldmap": one row per world, in file order. Its row count is the number of
// worlds; world ids run from 1 to it.
class PWorldBattleCsv : public PListCsv<PWorldBattle> {
 public:
  using Field = PCsvField<PWorldBattle>;
  static constexpr std::array<Field, 12> kFields = {{
      {"world", &PWorldBattle::World},
      {"world zombie", &PWorldBattle::Zombie},
      {"field zombie min", &PWorldBattle::Min},
      {"field zombie max", &PWorldBattle::Max},
      {"spawn time", &PWorldBattle::Spawn},
      {"spawn count", &PWorldBattle::Count},
      {"pet max count", &PWorldBattle::PCount},
      {"pet maxLv", &PWorldBattle::MaxLv},
      {"next world open star", &PWorldBattle::OpenStar},
      {"init pet", &PWorldBattle::InitPet},
      {"init zombie", &PWorldBattle::InitZombie},
      {"addPet Star", &PWorldBattle::cvAddPetStar},
  }};

  PWorldBattleCsv() : PListCsv(kFields) {}

  // The first row of the world; none when the table has no row for it.
  const PWorldBattle* Find(int worldID) const { return FindFirst(&PWorldBattle::World, worldID); }
};

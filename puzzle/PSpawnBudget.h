#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "puzzle/PMapData.h"

namespace platform {
class RandomSource;
}

// The pet makers' budget of droppable types: for each type the level lets its pet makers drop,
// how many blocks of it are on the board now, and the draw of the next type to drop.
class PSpawnBudget {
 public:
  using E_TYPE = PMapData::E_TYPE;

  // Viruses and seeds the level has made so far (by breaking bottles).
  struct MadeCounts {
    int virus = 0;
    int seed = 0;
  };

  void Clear() { m_hashSpecialPetCount.clear(); }
  // Enters a type with count 0 (a type already entered goes back to 0).
  void Enter(E_TYPE eType);
  bool Has(E_TYPE eType) const { return Find(eType) != nullptr; }
  int Count(E_TYPE eType) const;
  bool empty() const { return m_hashSpecialPetCount.empty(); }

  // Counted types only: the bombs, carrots, vaccines, bottles and the five special pets.
  static bool IsCounted(E_TYPE eType);
  void AddSpecialPetCount(E_TYPE eType);
  void RemoveSpecialPetCount(E_TYPE eType);

  // How many more blocks of the type may be dropped now (0 or less: none).
  int GetSpecialPetCout(E_TYPE eType, const PMapData& map, MadeCounts made) const;
  // The type of the next block a pet maker drops: an allowed type or a plain pet.
  E_TYPE GetCreatePetType(const PMapData& map, MadeCounts made, platform::RandomSource& random);

 private:
  const std::pair<E_TYPE, int>* Find(E_TYPE eType) const;
  std::pair<E_TYPE, int>* Find(E_TYPE eType);

  std::vector<std::pair<E_TYPE, int>> m_hashSpecialPetCount;  // in the order types were entered
  std::vector<E_TYPE> m_listCreatePetType;
};

/*
 * Keeps a short list of the allowed types with their counts on the board and draws the next drop
 * from it. Enter opens a type; adding and removing change only the counts of entered types.
 * GetCreatePetType asks GetSpecialPetCout about each entry and draws among those with room left
 * and the plain pets.
 */
#include "puzzle/PSpawnBudget.h"

#include <algorithm>

#include "platform/RandomSource.h"

void PSpawnBudget::Enter(E_TYPE eType) {
  if (auto* entry = Find(eType)) {
    entry->second = 0;
    return;
  }
  m_hashSpecialPetCount.emplace_back(eType, 0);
}

const std::pair<PSpawnBudget::E_TYPE, int>* PSpawnBudget::Find(E_TYPE eType) const {
  for (const auto& entry : m_hashSpecialPetCount) {
    if (entry.first == eType) {
      return &entry;
    }
  }
  return nullptr;
}

std::pair<PSpawnBudget::E_TYPE, int>* PSpawnBudget::Find(E_TYPE eType) {
  // Reuses the const search; the cast only gives back the write access this non-const object
  // already has.
  return const_cast<std::pair<E_TYPE, int>*>(std::as_const(*this).Find(eType));
}

int PSpawnBudget::Count(E_TYPE eType) const {
  const auto* entry = Find(eType);
  return entry != nullptr ? entry->second : 0;
}

bool PSpawnBudget::IsCounted(E_TYPE eType) {
  switch (eType) {
    case E_TYPE::BOMB:
    case E_TYPE::CARROT:
    case E_TYPE::VACCINE:
    case E_TYPE::SEED_BOTTLE:
    case E_TYPE::VIRUS_BOTTLE:
    case E_TYPE::SPET1:
    case E_TYPE::SPET2:
    case E_TYPE::SPET3:
    case E_TYPE::SPET4:
    case E_TYPE::SPET5:
      return true;
    default:
      return false;
  }
}

void PSpawnBudget::AddSpecialPetCount(E_TYPE eType) {
  if (auto* entry = Find(eType)) {
    ++entry->second;
  }
}

void PSpawnBudget::RemoveSpecialPetCount(E_TYPE eType) {
  auto* entry = Find(eType);
  // The count stops at 0, so an extra removal cannot raise the room for drops above the level's
  // limit.
  if (entry != nullptr && entry->second > 0) {
    --entry->second;
  }
}

int PSpawnBudget::GetSpecialPetCout(E_TYPE eType, const PMapData& map, MadeCounts made) const {
  const auto* entry = Find(eType);
  const auto index = static_cast<std::size_t>(eType);
  if (entry == nullptr || index >= map.extSetting.counter.size()) {
    return 0;
  }
  // A limit of 3 with 1 on the board leaves 2; more on the board than the limit gives a negative
  // rest.
  const int rest = map.extSetting.counter[index] - entry->second;
  const auto& missions = map.missionType();
  for (std::size_t i = 0; i < missions.size() && i < map.missionCnt().size(); ++i) {
    // The first virus or seed mission in the list decides, whatever eType is: with 10 viruses
    // wanted, 9 made still gives the rest, while 10 made gives 0.
    if (missions[i] == EMission::VIRUS) {
      return map.missionCnt()[i] > made.virus ? rest : 0;
    }
    if (missions[i] == EMission::SEED) {
      return map.missionCnt()[i] > made.seed ? rest : 0;
    }
  }
  return std::max(rest, 0);
}

PSpawnBudget::E_TYPE PSpawnBudget::GetCreatePetType(const PMapData& map, MadeCounts made,
                                                    platform::RandomSource& random) {
  m_listCreatePetType.clear();
  for (const auto& [eType, count] : m_hashSpecialPetCount) {
    if (GetSpecialPetCout(eType, map, made) > 0) {
      m_listCreatePetType.push_back(eType);
    }
  }
  if (m_listCreatePetType.empty()) {
    return E_TYPE::BLOCK;
  }
  // Each open type stands in the list once and the plain pet petCount times: two open types and a
  // petCount of 5 make 7 entries, 2 of them special.
  m_listCreatePetType.insert(m_listCreatePetType.end(),
                             static_cast<std::size_t>(std::max(map.petCount, 0)), E_TYPE::BLOCK);
  const int pick = random.Range(0, static_cast<int>(m_listCreatePetType.size()));
  return m_listCreatePetType[static_cast<std::size_t>(pick)];
}

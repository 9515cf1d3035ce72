/*
 * Registers the table readers with the loader and picks the quest table for a language. Tables
 * pairs each resource path with a reader member, and OnCreate passes the pairs to m_csvMgr in that
 * order. The quest lookups end in Loaded, so the reader they return has been through the loader
 * first.
 */
#include "data/PCsvManager.h"

#include <algorithm>

#include "platform/Engine.h"

void PCsvManager::OnCreate() {
  // The array is a temporary, but its pointers lead to members of this manager and stay valid
  // after the loop.
  for (const S_Table& table : Tables()) {
    m_csvMgr.Add(*table.csv, table.strFile);
  }
}

std::array<PCsvManager::S_Table, PCsvManager::kTableCount> PCsvManager::Tables() {
  // Keep the entries equal to kTableCount: one too many does not compile, and one too few leaves a
  // null csv that OnCreate would dereference.
  return {{
      {"Csv/Roulette", &m_csvRoulette},       {"Csv/Lab", &m_csvLab},
      {"Csv/DailyGift", &m_csvDailyGift},     {"Csv/Quest", &m_csvQuest},
      {"Csv/Quest_JP", &m_csvQuestJP},        {"Csv/Quest_CN", &m_csvQuestCN},
      {"Csv/Quest_BR", &m_csvQuestBR},        {"Csv/Quest_THAI", &m_csvQuestTH},
      {"Csv/Quest_German", &m_csvQuestGR},    {"Csv/Quest_French", &m_csvQuestFR},
      {"Csv/Quest_EN", &m_csvQuestEN},        {"Csv/BattlezoneMessage", &m_csvBattlezoneMsg},
      {"Csv/Battlezone", &m_csvBattlezone},   {"Csv/Booster", &m_csvBooster},
      {"Csv/RewardLevel", &m_csvRewardLevel}, {"Csv/Achievements", &m_csvAchievements},
      {"Csv/worldmap", &m_csvWorldBattle},    {"Csv/ZombieStat", &m_csvZombieStat},
      {"Csv/PetStat", &m_csvPetStatCsv},      {"Csv/VersionChecker", &m_csvGameVersion},
  }};
}

PQuestCsv& PCsvManager::csvQuestFor(std::string_view language) {
  struct S_Quest {
    std::string_view language;
    // A member pointer names no object, so one static table serves any manager and this->* applies
    // it.
    PQuestCsv PCsvManager::*csv;
  };
  static constexpr std::array<S_Quest, 7> kQuests = {{
      {"Korean", &PCsvManager::m_csvQuest},
      {"Japanese", &PCsvManager::m_csvQuestJP},
      {"Chinese", &PCsvManager::m_csvQuestCN},
      {"Portuguese", &PCsvManager::m_csvQuestBR},
      {"Thai", &PCsvManager::m_csvQuestTH},
      {"German", &PCsvManager::m_csvQuestGR},
      {"French", &PCsvManager::m_csvQuestFR},
  }};
  const auto found = std::ranges::find(kQuests, language, &S_Quest::language);
  // Only the chosen table is loaded: "Thai" loads m_csvQuestTH, while "English" has no entry and
  // gets m_csvQuestEN.
  return Loaded(found != kQuests.end() ? this->*(found->csv) : m_csvQuestEN);
}

PQuestCsv& PCsvManager::csvQuestOfLanguage() {
  return csvQuestFor(platform::Engine::Current().localization().language());
}

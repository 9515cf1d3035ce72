/*
 * Checks how the table manager fills its readers: one table per Load() call in registration order,
 * or a single table early when its accessor is called. The fixture writes a file for each path
 * first, and the tests then compare IsLoaded() over the registered readers to see exactly which
 * tables a call touched. Both routes share that loaded state, so a table opened through an
 * accessor is passed over by a later bulk load. The remaining cases follow the choice of quest
 * table by language.
 */
#include "data/PCsvManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CsvTablesFixture.h"

namespace {

// The twenty tables in the order of the bulk load.
const std::vector<std::string> kPaths = {
    "Csv/Roulette",     "Csv/Lab",          "Csv/DailyGift",   "Csv/Quest",
    "Csv/Quest_JP",     "Csv/Quest_CN",     "Csv/Quest_BR",    "Csv/Quest_THAI",
    "Csv/Quest_German", "Csv/Quest_French", "Csv/Quest_EN",    "Csv/BattlezoneMessage",
    "Csv/Battlezone",   "Csv/Booster",      "Csv/RewardLevel", "Csv/Achievements",
    "Csv/worldmap",     "Csv/ZombieStat",   "Csv/PetStat",     "Csv/VersionChecker",
};

// Every table present, each with one row naming its file in a column no reader reads.
class PCsvManagerTest : public CsvTablesFixture {
 protected:
  // The message cell repeats the path so that a quest row's fmt tells which language file it came
  // from.
  PCsvManagerTest() {
    for (const std::string& path : kPaths) {
      WriteTable(path, "file,message\n" + path + "," + path);
    }
  }

  // Gives the indexes in ascending order, whatever order the tables were loaded in. It asks
  // IsLoaded() on the registered readers because going through an accessor would load the table
  // being asked about.
  std::vector<int> LoadedTables() {
    std::vector<int> loaded;
    const auto registered = tables().Tables();
    for (std::size_t i = 0; i < registered.size(); ++i) {
      if (registered[i].csv->IsLoaded()) {
        loaded.push_back(static_cast<int>(i));
      }
    }
    return loaded;
  }
};

TEST_F(PCsvManagerTest, TheBulkLoadReadsTheTwentyTablesInRegistrationOrderThenAnswersFalse) {
  const auto registered = tables().Tables();
  ASSERT_EQ(registered.size(), kPaths.size());
  EXPECT_EQ(tables().csv().count(), kPaths.size());
  EXPECT_TRUE(LoadedTables().empty());

  // Grows by one index per step, so after the third load it is {0, 1, 2}. Comparing the whole list
  // proves that a call loaded the next table and no other.
  std::vector<int> expected;
  for (std::size_t i = 0; i < kPaths.size(); ++i) {
    ASSERT_TRUE(tables().csv().Load()) << "load " << i;
    expected.push_back(static_cast<int>(i));
    EXPECT_EQ(LoadedTables(), expected) << "load " << i;
    EXPECT_EQ(registered[i].csv->strFile(), kPaths[i]);
    EXPECT_EQ(registered[i].strFile, kPaths[i]);
  }
  // The twentieth table still answers true; only the call after it answers false, and the load
  // position then reads 0.
  EXPECT_FALSE(tables().csv().Load());
  EXPECT_EQ(tables().csv().selLoad(), 0);
}

TEST_F(PCsvManagerTest, AnAccessorBeforeTheBulkLoadLoadsOnlyItsTableWhichTheBulkLoadSkips) {
  PBoosterCsv& boosters = tables().csvBooster();
  // 13 is the zero-based place of Csv/Booster in kPaths.
  EXPECT_EQ(LoadedTables(), std::vector<int>{13});
  EXPECT_EQ(boosters.strFile(), "Csv/Booster");
  EXPECT_EQ(&tables().csvBooster(), &boosters);

  // One of the twenty tables is already loaded, so 19 calls answer true before the first false.
  int loads = 0;
  while (tables().csv().Load()) {
    ++loads;
  }
  EXPECT_EQ(loads, 19);
  EXPECT_EQ(LoadedTables().size(), 20u);
  // A second read would append the file's single row again and give a size of 2.
  EXPECT_EQ(tables().csvQuest().list.size(), 1u);  // read once
}

TEST_F(PCsvManagerTest, EveryAccessorReturnsItsOwnReaderLoaded) {
  PCsvManager& m = tables();
  // The order must match kPaths, since the loop below pairs reader and path by index.
  const std::vector<const GCSVParser*> readers = {
      &m.csvRoulette(),    &m.csvLab(),        &m.csvDailyGift(),   &m.csvQuest(),
      &m.csvQuestJP(),     &m.csvQuestCN(),    &m.csvQuestBR(),     &m.csvQuestTH(),
      &m.csvQuestGR(),     &m.csvQuestFR(),    &m.csvQuestEN(),     &m.csvBattlezoneMsg(),
      &m.csvBattlezone(),  &m.csvBooster(),    &m.csvRewardLevel(), &m.csvAchievements(),
      &m.csvWorldBattle(), &m.csvZombieStat(), &m.csvPetStatCsv(),  &m.csvGameVersion()};
  for (std::size_t i = 0; i < readers.size(); ++i) {
    EXPECT_TRUE(readers[i]->IsLoaded()) << kPaths[i];
    EXPECT_EQ(readers[i]->strFile(), kPaths[i]);
  }
  // The accessors have loaded everything, so the bulk load has nothing left on its very first
  // call.
  EXPECT_FALSE(m.csv().Load());
}

TEST_F(PCsvManagerTest, AMissingTableLeavesItsReaderEmptyAndTheAccessorTriesAgain) {
  RemoveTable("Csv/Achievements");
  PCsvManager& m = tables();
  // A failed read is not remembered as done: the reader stays unloaded, and the file written below
  // is picked up by the next accessor call.
  EXPECT_FALSE(m.csvAchievements().IsLoaded());
  EXPECT_TRUE(m.csvAchievements().m_hashList.empty());
  WriteTable("Csv/Achievements", "type,target,gid\n1,5,g");
  EXPECT_TRUE(m.csvAchievements().IsLoaded());
  EXPECT_NE(m.csvAchievements().GetData(PAchievementsCsv::Flower), nullptr);
}

struct LanguageCase {
  const char* language;
  const char* path;
};

TEST_F(PCsvManagerTest, TheQuestTableFollowsTheCurrentLanguageAtEveryCall) {
  const LanguageCase cases[] = {
      {"Korean", "Csv/Quest"},        {"Japanese", "Csv/Quest_JP"}, {"Chinese", "Csv/Quest_CN"},
      {"Portuguese", "Csv/Quest_BR"}, {"Thai", "Csv/Quest_THAI"},   {"German", "Csv/Quest_German"},
      {"French", "Csv/Quest_French"}, {"English", "Csv/Quest_EN"},
  };
  // The same manager serves all the cases, so a language remembered from an earlier call would
  // return the wrong table here.
  for (const LanguageCase& c : cases) {
    SetLanguage(c.language);
    const PQuestCsv& quests = tables().csvQuestOfLanguage();
    ASSERT_EQ(quests.list.size(), 1u) << c.language;
    EXPECT_EQ(quests.list[0].fmt, c.path) << c.language;
  }
}

TEST_F(PCsvManagerTest, ALanguageWithoutAQuestTableOfItsOwnGetsTheEnglishOneAndLoadsNoOther) {
  EXPECT_EQ(&tables().csvQuestFor("Spanish"), &tables().csvQuestEN());
  EXPECT_EQ(&tables().csvQuestFor(""), &tables().csvQuestEN());
  // Only index 10, Csv/Quest_EN, is loaded: looking for a Spanish or unnamed table must not open
  // others on the way.
  EXPECT_EQ(LoadedTables(), std::vector<int>{10});
  EXPECT_EQ(&tables().csvQuestFor("Thai"), &tables().csvQuestTH());
  EXPECT_EQ(LoadedTables(), (std::vector<int>{7, 10}));
}

}  // namespace

/*
 * Drives the quest manager over a handful of made-up quests and checks which quest takes a report,
 * when it completes and what survives a language switch or a restart. A test first puts the player
 * at a stage, because that sets the level that opens quests, then reports events by type and sub
 * type and reads the outcome by quest id. Manager and tables are reached through Inst(), so a test
 * that needs a clean state drops the objects or restarts the run.
 */
#include "meta/PQuestManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PQuestRunFixture.h"
#include "framework/GCryptPlayerPrefs.h"
#include "meta/PQuestStatus.h"

namespace {

class PQuestManagerTest : public PQuestRunFixture {
 protected:
  void SetUp() override {
    PQuestRunFixture::SetUp();
    UseEnglishTable(kRows);
  }
  // Two quests of one pair, an ice quest of level 10 before one of level 1, and one without a
  // target.
  const std::vector<Row> kRows = {
      {1, "Pet", "1", 10, 5, 1},         {2, "Pet", "1", 20, 5, 1},
      {3, "Obstacle", "Ice", 5, 10, 10}, {4, "Obstacle", "Ice", 5, 10, 1},
      {5, "Level", "Flower", 0, 10, 1},
  };
};

TEST_F(PQuestManagerTest, AReportAdvancesTheFirstOpenQuestOfItsPairUpToItsTarget) {
  struct Report {
    const char* type;
    const char* subType;
    int count;
  };
  struct Case {
    const char* name;
    int level;
    std::vector<Report> reports;
    std::vector<int> counts;  // of quests 1 to 5; -1: no record
    std::vector<bool> complete;
  };
  // The two quests of pair "Pet", "1" have targets 10 and 20. Reports of 10, 25 and 3 therefore
  // leave 10 and 20: the 25 is cut at 20 and the 3 finds no open quest.
  const Case cases[] = {
      {"a report goes to the first open quest of its pair",
       5,
       {{"Pet", "1", 1}},
       {1, -1, -1, -1, -1},
       {false, false, false, false, false}},
      {"fifteen at once fill the first to its target; the rest is lost",
       5,
       {{"Pet", "1", 15}},
       {10, -1, -1, -1, -1},
       {true, false, false, false, false}},
      {"once the first is complete the next report goes to the second",
       5,
       {{"Pet", "1", 15}, {"Pet", "1", 1}},
       {10, 1, -1, -1, -1},
       {true, false, false, false, false}},
      {"a complete quest takes nothing more, also once the second is complete",
       5,
       {{"Pet", "1", 10}, {"Pet", "1", 25}, {"Pet", "1", 3}},
       {10, 20, -1, -1, -1},
       {true, true, false, false, false}},
      {"a quest above the player level is skipped",
       9,
       {{"Obstacle", "Ice", 2}},
       {-1, -1, -1, 2, -1},
       {false, false, false, false, false}},
      {"at its level the quest opens and comes first",
       10,
       {{"Obstacle", "Ice", 2}},
       {-1, -1, 2, -1, -1},
       {false, false, false, false, false}},
      {"a text that differs by case matches nothing",
       10,
       {{"pet", "1", 1}, {"Obstacle", "ice", 1}, {"Level", "flower", 1}, {"Pet", "1 ", 1}},
       {-1, -1, -1, -1, -1},
       {false, false, false, false, false}},
      {"a quest without a target completes on its first report",
       5,
       {{"Level", "Flower", 1}},
       {-1, -1, -1, -1, 0},
       {false, false, false, false, true}},
      {"without a furthest stage no quest is open",
       0,
       {{"Pet", "1", 1}},
       {-1, -1, -1, -1, -1},
       {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both objects live on between cases; without the drops a case would inherit the counts and
    // the furthest stage of the one before it.
    Drop(quests());
    Drop(PWorldMapManager::Inst());
    // Level 0 means that no stage was reached, so the fresh world map is left as it is.
    if (c.level > 0) {
      StandAtStage(c.level);
    }
    for (const Report& report : c.reports) {
      quests().AddCount(report.type, report.subType, report.count);
    }
    for (int seq = 1; seq <= 5; ++seq) {
      const auto i = static_cast<std::size_t>(seq - 1);
      // The -1 separates a quest that took no report from one whose record reads 0, such as quest
      // 5 after its report.
      EXPECT_EQ(CountOf(seq), c.counts[i]) << "quest " << seq;
      EXPECT_EQ(CompleteOf(seq), c.complete[i]) << "quest " << seq;
    }
    // No case takes a reward, so the badge is expected to show every complete quest.
    EXPECT_EQ(quests().GetBadgeCount(),
              static_cast<int>(std::count(c.complete.begin(), c.complete.end(), true)));
  }
}

// Progress is kept by quest id: after a switch of language the other table's quest of the same id
// goes on from where it was, and the texts are the new language's.
TEST_F(PQuestManagerTest, TheQuestTableFollowsALanguageSwitchAndProgressFollowsTheQuestId) {
  // Ids, pairs and targets stay equal in both tables, so a changed text can only come from the
  // language.
  std::vector<Row> korean = kRows;
  for (Row& row : korean) {
    row.desc = "펫";
  }
  UseTable(PCsvManager::Inst().csvQuest(), korean);
  StandAtStage(5);
  quests().AddCount("Pet", "1", 4);
  ASSERT_EQ(PQuestManager::SetPQuest().front().ToString(), "pets x10");

  ASSERT_TRUE(engine().localization().SetLanguage("Korean"));
  EXPECT_EQ(PQuestManager::SetPQuest().front().ToString(), "펫 x10");
  // 4 counted under the English table and 3 under the Korean one make 7 only if both use the
  // record of id 1.
  quests().AddCount("Pet", "1", 3);
  EXPECT_EQ(CountOf(1), 7);

  korean[0].count = 7;  // the Korean table's first quest ends sooner
  UseTable(PCsvManager::Inst().csvQuest(), korean);
  EXPECT_FALSE(CompleteOf(1)) << "a quest is completed by a report, not by a table";
  // Quest 1 stands at 7 of 7 but is still open, so it takes this report: the count stays at 7 and
  // the quest completes. The report after it is the first to reach quest 2.
  quests().AddCount("Pet", "1", 1);
  EXPECT_EQ(CountOf(1), 7) << "held at the Korean target";
  EXPECT_TRUE(CompleteOf(1));
  quests().AddCount("Pet", "1", 1);
  EXPECT_EQ(CountOf(2), 1);
}

TEST_F(PQuestManagerTest, NewQuestsOfThePlayerLevelAreCountedUntilTheirMarksAreCleared) {
  UseEnglishTable({{1, "Pet", "1", 10, 5, 3},
                   {2, "Pet", "2", 10, 5, 3},
                   {3, "Pet", "3", 1, 5, 3},
                   {4, "Pet", "4", 10, 5, 2},
                   {5, "Pet", "5", 10, 5, 4}});
  StandAtStage(3);
  // Quest 3 has a target of 1, so this report completes it and it no longer counts as new.
  quests().AddCount("Pet", "3", 1);
  EXPECT_EQ(quests().CheckNewQuest(), 2) << "quests 1 and 2: of level 3, open and new";
  EXPECT_EQ(CountOf(4), -1) << "a quest of another level is not looked at";
  quests().ClearNewMark();
  // Quests 1 and 2 are still open, so the 0 comes from the cleared marks alone.
  EXPECT_EQ(quests().CheckNewQuest(), 0);
  StandAtStage(4);
  // Quest 5, the one of level 4, was not of the player's level when the marks were cleared.
  EXPECT_EQ(quests().CheckNewQuest(), 1);
}

TEST_F(PQuestManagerTest, ProgressIsStoredAsRecordTextsAndReadBackByTheSaveCycle) {
  StandAtStage(5);
  quests().AddCount("Pet", "1", 12);
  quests().AddCount("Obstacle", "Ice", 2);
  quests().AddCount("Level", "Flower", 1);
  ASSERT_TRUE(quests().TakeReward(PQuestManager::SetPQuest().front()));
  quests().isOpenPopup = true;
  Step();
  EXPECT_FALSE(quests().changed);
  // The fields of a record are id, count, rewarded, complete and new. Quest 1 holds 10 of the 12
  // reported, and the ice report went to quest 4 because quest 3 opens at level 10.
  EXPECT_EQ(
      GCryptPlayerPrefs::Value(*GCryptPlayerPrefs::GetDictionary(PQuestManager::kKeyDic)).dump(),
      R"({"1":"1&10&True&True&True","4":"4&2&False&False&True","5":"5&0&False&True&True"})");
  EXPECT_FALSE(quests().Save(false)) << "nothing changed since";

  Restart();
  UseEnglishTable(kRows);
  EXPECT_EQ(CountOf(1), 10);
  EXPECT_TRUE(quests().dic().at(1).isRewared());
  EXPECT_TRUE(CompleteOf(1));
  EXPECT_EQ(CountOf(4), 2);
  EXPECT_TRUE(quests().dic().at(4).isNew());
  EXPECT_TRUE(CompleteOf(5));
  EXPECT_FALSE(quests().dic().at(5).isRewared());
  EXPECT_TRUE(quests().isOpenPopup);
  EXPECT_FALSE(quests().changed);
  StandAtStage(5);
  quests().AddCount("Pet", "1", 1);
  EXPECT_EQ(CountOf(2), 1) << "a rewarded quest takes no more reports after a restart";
}

TEST_F(PQuestManagerTest, AStoredRecordIsKeyedByItsOwnIdAndAnUnreadableOneIsDropped) {
  const GCryptPlayerPrefs::Dictionary stored = {
      {"9", "4&3&False&False&False"},
      {"2", "2&oops&False&True"},
      {"3", "3&x&maybe&False&True"},
  };
  // The entry under "9" lands under 4, the id in its text. The one under "2" has four fields
  // instead of five and is dropped, while the one under "3" has all five and is kept despite its
  // bad number and flag.
  const auto dic = PQuestManager::Stored2Dic(stored);
  ASSERT_EQ(dic.size(), 2u);
  EXPECT_EQ(dic.at(4).count(), 3);
  EXPECT_EQ(dic.at(3).count(), 0) << "a field that does not parse reads 0";
  EXPECT_FALSE(dic.at(3).isRewared());
  EXPECT_TRUE(dic.at(3).isNew());
  EXPECT_EQ(PQuestStatus::Value2String(dic.at(4)), "4&3&False&False&False");
}

}  // namespace

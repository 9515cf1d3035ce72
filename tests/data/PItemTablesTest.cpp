/*
 * Checks how three tables file their rows for lookup: boosters under a number taken from the
 * template name, lab rows by position, and achievements in one list per kind. The texts go
 * straight into the readers through LoadString(), so no table file is needed. Lookups return
 * pointers into the tables and give null where there is no row, which the tests assert before
 * dereferencing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CsvTablesFixture.h"
#include "data/PAchievementsCsv.h"
#include "data/PBoosterCsv.h"
#include "data/PItemManager.h"
#include "data/PLabCsv.h"
#include "platform/DebugLog.h"

namespace {

class ItemTablesTest : public CsvTablesFixture {};

TEST_F(ItemTablesTest, BoosterRowsAreFiledUnderTheNumberOfTheirTemplate) {
  PBoosterCsv boosters;
  // Booster-4 comes before Booster-0 so that the file position and the key differ: the first row
  // must be found under 4, not 0.
  boosters.LoadString(
      "item,itemQty,berryQty,itemDesc,name,itemDesc_en,itemDesc_jp,itemDesc_cn,itemDesc_br,"
      "itemDesc_thai\n"
      "Booster-4,3,120,폭탄,Bomb,Blasts,jp,cn,br,th\n"
      "Booster-0,1,50,헬리,Heli,Removes,jp0,cn0,br0,th0\n");
  ASSERT_EQ(boosters.m_hashList.size(), 2u);
  // The lookup by item type works because the number in the template name is the type: Bomb is 4,
  // as in Booster-4.
  const PBooster* bomb = boosters.Get(PItemManager::Bomb);
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->templateName.value(), "Booster-4");
  EXPECT_EQ(bomb->count.value(), 3);
  EXPECT_EQ(bomb->price.value(), 120);
  EXPECT_EQ(bomb->desc.value(), "폭탄");
  EXPECT_EQ(bomb->name.value(), "Bomb");
  EXPECT_EQ(
      (std::vector<std::string>{bomb->descEn.value(), bomb->descJp.value(), bomb->descCn.value(),
                                bomb->descBr.value(), bomb->descThai.value()}),
      (std::vector<std::string>{"Blasts", "jp", "cn", "br", "th"}));
  ASSERT_NE(boosters.Get(PItemManager::PetDelete), nullptr);
  EXPECT_EQ(boosters.Get(PItemManager::PetDelete)->price.value(), 50);
  // Cross is a real item type but has no row in this text, so it gets the same null as Total,
  // which is no item.
  EXPECT_EQ(boosters.Get(PItemManager::Cross), nullptr);
  EXPECT_EQ(boosters.Get(PItemManager::Total), nullptr);
}

TEST_F(ItemTablesTest, TheBoosterKeyIsTheNumberAfterTheFirstDash) {
  EXPECT_EQ(PBoosterCsv::KeyOf("Booster-5"), 5);
  // All the digits count, and the key is not limited to the existing item types.
  EXPECT_EQ(PBoosterCsv::KeyOf("Booster-12"), 12);
  // What follows the first dash must be a number as a whole. "Clover" is not one, nor is the "3-4"
  // left of "a-3-4", and without a dash there is nothing to read; each gives 0, the same key as
  // Booster-0.
  EXPECT_EQ(PBoosterCsv::KeyOf("Item-Clover"), 0);
  EXPECT_EQ(PBoosterCsv::KeyOf("a-3-4"), 0);
  EXPECT_EQ(PBoosterCsv::KeyOf("Booster3"), 0);
}

TEST_F(ItemTablesTest, ARepeatedBoosterKeepsItsFirstRowWithALogLine) {
  platform::DebugLogCapture log;
  PBoosterCsv boosters;
  // Only two columns are given, yet the price is still read as 10, because cells are matched by
  // header name and not by position.
  boosters.LoadString("item,berryQty\nBooster-2,10\nBooster-2,99");
  ASSERT_NE(boosters.Get(PItemManager::MoveInc), nullptr);
  // The first row wins, so the 99 is dropped and a log line is the only trace of it.
  EXPECT_EQ(boosters.Get(PItemManager::MoveInc)->price.value(), 10);
  EXPECT_TRUE(log.Contains("'Booster-2' repeats"));
}

TEST_F(ItemTablesTest, LabRowsKeepTheirCellsAndTheChanceAsRead) {
  PLabCsv lab;
  lab.LoadString(
      "prefab,desc,count,min,clover,lv,percentage,descEn,descJp,descCn,descBr,descThai,"
      "descGerman,descFrench\n"
      "Booster-1,kr,2,30,5,4,80,en,jp,cn,br,th,de,fr\n"
      "Item-Clover,kr2,10,60,9,8,70.5,en2,jp2,cn2,br2,th2,de2,fr2\n");
  ASSERT_EQ(lab.list.size(), 2u);
  // The second row is the telling one: if the chances were summed while loading, its ratio would
  // be 80 + 70.5 = 150.5.
  const PLab& node = lab.list[1];
  EXPECT_EQ(node.templateName.value(), "Item-Clover");
  EXPECT_EQ(node.desc.value(), "kr2");
  EXPECT_EQ(node.count.value(), 10);
  EXPECT_EQ(node.min.value(), 60);
  EXPECT_EQ(node.clover.value(), 9);
  EXPECT_EQ(node.lv.value(), 8);
  EXPECT_FLOAT_EQ(node.ratio.value(), 70.5f);  // no running total
  EXPECT_EQ((std::vector<std::string>{node.descEn.value(), node.descJp.value(), node.descCn.value(),
                                      node.descBr.value(), node.descThai.value(),
                                      node.descGerman.value(), node.descFrench.value()}),
            (std::vector<std::string>{"en2", "jp2", "cn2", "br2", "th2", "de2", "fr2"}));
  EXPECT_EQ(lab.Get(0), &lab.list[0]);
  // With two rows the valid positions are 0 and 1; one past the end and negative numbers give
  // null.
  EXPECT_EQ(lab.Get(2), nullptr);
  EXPECT_EQ(lab.Get(-1), nullptr);
}

TEST_F(ItemTablesTest, AchievementsAreListedPerKindInFileOrder) {
  PAchievementsCsv achievements;
  // The two rows of kind 0 are separated by one of kind 2, so grouping has to collect them while
  // keeping 10 ahead of 50.
  achievements.LoadString("type,target,gid\n0,10,stage10\n2,1,lap1\n0,50,stage50\n3,5,quest5\n");
  const std::vector<PAchievementsCsv::S_Data>* stages =
      achievements.GetData(PAchievementsCsv::StageClear);
  ASSERT_NE(stages, nullptr);
  ASSERT_EQ(stages->size(), 2u);
  EXPECT_EQ((*stages)[0].nTarget.value(), 10);
  EXPECT_EQ((*stages)[1].nTarget.value(), 50);
  EXPECT_EQ((*stages)[1].strGlobalID.value(), "stage50");
  ASSERT_NE(achievements.GetData(PAchievementsCsv::Lap), nullptr);
  EXPECT_EQ(achievements.GetData(PAchievementsCsv::Lap)->size(), 1u);
  ASSERT_NE(achievements.GetData(PAchievementsCsv::Quest), nullptr);
  EXPECT_EQ(achievements.GetData(PAchievementsCsv::Quest)->front().strGlobalID.value(), "quest5");
  // A kind without rows gives null and not an empty list, so a caller cannot iterate over the
  // result unchecked.
  EXPECT_EQ(achievements.GetData(PAchievementsCsv::Flower), nullptr);
  EXPECT_EQ(achievements.GetData(PAchievementsCsv::Total), nullptr);

  // A second load adds to the first: kind 1 appears, and the two stage rows are still there.
  achievements.LoadString("type,target,gid\n1,3,flower3");
  ASSERT_NE(achievements.GetData(PAchievementsCsv::Flower), nullptr);
  EXPECT_EQ(achievements.GetData(PAchievementsCsv::StageClear)->size(), 2u);
}

}  // namespace

/*
 * Checks that the world, zombie and pet stat readers turn CSV text into typed rows and look them
 * up by key. A test writes a small table through the fixture and then asks tables() for the reader
 * that holds its rows. Find searches by id or level and gives the first matching row, while Get
 * takes a zero-based position in the list; both give null when there is nothing to return. The
 * written tables repeat one key with different values, so a lookup that settled on the later row
 * would fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CsvTablesFixture.h"
#include "data/PPetStatCsv.h"
#include "data/PWorldBattleCsv.h"
#include "data/PZombieStatCsv.h"

namespace {

class WorldStatTablesTest : public CsvTablesFixture {};

TEST_F(WorldStatTablesTest, WorldRowsKeepEveryColumnAndAreFoundByTheFirstRowOfTheirId) {
  WriteTable("Csv/worldmap",
             "world,world zombie,field zombie min,field zombie max,spawn time,spawn count,"
             "pet max count,pet maxLv,next world open star,init pet,init zombie,addPet Star\n"
             "1,10,2,5,60,1,6,10,30,2,3,5\n"
             "2,15,3,6,55,2,7,15,50,2,4,8\n"
             "3,20,3,7,50,2,8,20,80,3,5,12\n"
             "2,99,0,0,0,0,0,0,0,0,0,0\n");
  const PWorldBattleCsv& worlds = tables().csvWorldBattle();
  // Fatal, because the checks below index the list up to position 3. The row with the repeated id
  // is kept too, hence four.
  ASSERT_EQ(worlds.list.size(), 4u);
  // Id 2 sits at positions 1 and 3. Comparing addresses instead of contents shows that the earlier
  // row wins and that the result points into the list, not at a copy.
  const PWorldBattle* second = worlds.Find(2);
  ASSERT_EQ(second, &worlds.list[1]);
  // Both vectors follow the order of the header, so the position of a mismatch tells which column
  // was misread.
  EXPECT_EQ((std::vector<int>{second->World.value(), second->Zombie.value(), second->Min.value(),
                              second->Max.value(), second->Spawn.value(), second->Count.value(),
                              second->PCount.value(), second->MaxLv.value(),
                              second->OpenStar.value(), second->InitPet.value(),
                              second->InitZombie.value(), second->cvAddPetStar.value()}),
            (std::vector<int>{2, 15, 3, 6, 55, 2, 7, 15, 50, 2, 4, 8}));
  EXPECT_EQ(worlds.Find(4), nullptr);
  EXPECT_EQ(worlds.Find(0), nullptr);
  // Get counts rows, not ids: position 3 is the second row of id 2, which Find passes over, and
  // position 4 is one past the end.
  EXPECT_EQ(worlds.Get(3), &worlds.list[3]);
  EXPECT_EQ(worlds.Get(4), nullptr);
}

TEST_F(WorldStatTablesTest, ZombieRowsKeepEveryColumnAndTheFirstRowOfALevelIsFound) {
  WriteTable("Csv/ZombieStat",
             "lv,hp,atk,atk cooltime,atk percent,defence,defence percent,move speed,chase time,"
             "chase percent,exp\n"
             "1,100,10,1.5,80,2,10,0.75,3.25,40,12\n"
             "2,150,15,1.25,85,3,15,0.8,3.5,45,20\n"
             "2,1,1,1,1,1,1,1,1,1,1\n");
  const PZombieStatCsv& zombies = tables().csvZombieStat();
  const PZombieStat* two = zombies.Find(2);
  // The later row of level 2 holds ones throughout, so it cannot be mistaken for this one.
  ASSERT_EQ(two, &zombies.list[1]);
  EXPECT_EQ(
      (std::vector<int>{two->Lv.value(), two->Hp.value(), two->Atk.value(), two->AtkPercent.value(),
                        two->Defence.value(), two->DefencePercent.value(),
                        two->ChasePercent.value(), two->Exp.value()}),
      (std::vector<int>{2, 150, 15, 85, 3, 15, 45, 20}));
  // The fractional columns are compared apart from the int vector, which could not hold 1.25.
  // EXPECT_FLOAT_EQ allows for rounding, as 0.8 has no exact float form.
  EXPECT_FLOAT_EQ(two->AtkCoolTime.value(), 1.25f);
  EXPECT_FLOAT_EQ(two->MoveSpeed.value(), 0.8f);
  EXPECT_FLOAT_EQ(two->ChaseTime.value(), 3.5f);
  EXPECT_EQ(zombies.Find(3), nullptr);
  EXPECT_EQ(zombies.Get(-1), nullptr);
}

TEST_F(WorldStatTablesTest, PetRowsKeepEveryColumnAndTheFirstRowOfALevelIsFound) {
  WriteTable("Csv/PetStat",
             "lv,exp,move speed,hp,atk,atk cooltime,atk percent,crticalAtk,critical percent,"
             "defence,defence percent,star Qty,exp per get star,getStar cooltime,return star,"
             "care time,lvUp rewardStar,atk needStar,speed needStar\n"
             "1,10,1.5,50,5,1.2,90,12,10,1,5,1,2,3,4,5,6,7,8\n"
             "3,30,1.75,80,8,1.1,91,20,11,2,6,11,12,13,14,15,16,17,18\n"
             "3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
  const PPetStatCsv& pets = tables().csvPetStatCsv();
  // The last eight columns of this row run from 11 to 18, so two of them swapped in the reader
  // would show.
  const PPetStat* three = pets.Find(3);
  ASSERT_EQ(three, &pets.list[1]);
  EXPECT_EQ(
      (std::vector<int>{
          three->Lv.value(), three->Exp.value(), three->Hp.value(), three->Atk.value(),
          three->AtkPercent.value(), three->CritcalAtk.value(), three->CriticalPercent.value(),
          three->Defence.value(), three->DefencePercent.value(), three->cvStarQty.value(),
          three->cvExpPerGetsStar.value(), three->cvGetStarCooltime.value(),
          three->cvReturnStar.value(), three->cvCareTime.value(), three->cvLvUpRewardStar.value(),
          three->cvAtkNeedStar.value(), three->cvSpeedNeedStar.value()}),
      (std::vector<int>{3, 30, 80, 8, 91, 20, 11, 2, 6, 11, 12, 13, 14, 15, 16, 17, 18}));
  EXPECT_FLOAT_EQ(three->MoveSpeed.value(), 1.75f);
  EXPECT_FLOAT_EQ(three->AtkCoolTime.value(), 1.1f);
  // Levels 1 and 3 exist; the gap between them is not filled from a neighbour.
  EXPECT_EQ(pets.Find(2), nullptr);
}

TEST_F(WorldStatTablesTest, AMissingTableLeavesNoRowToFind) {
  // No table is written in this test, so the list stays empty and both lookups must answer null.
  EXPECT_TRUE(tables().csvWorldBattle().list.empty());
  EXPECT_EQ(tables().csvWorldBattle().Find(1), nullptr);
  EXPECT_EQ(tables().csvPetStatCsv().Find(1), nullptr);
  EXPECT_EQ(tables().csvZombieStat().Get(0), nullptr);
}

}  // namespace

/*
 * Checks the draws from four chance tables. A row stores the running total of the chances up to
 * and including its own, and a draw takes the first row whose total is at least r, after r is
 * rounded in two of the tables. Past the last total, the roulette falls back to its first row and
 * the others to their last. The parameterized cases build small tables from a text of chances,
 * while the remaining tests mostly load tables as text and read rows, totals and item types.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CsvTablesFixture.h"
#include "data/PBattleZoneCsv.h"
#include "data/PDailyGiftCsv.h"
#include "data/PItemManager.h"
#include "data/PRewardLevelCsv.h"
#include "data/PRouletteCsv.h"

namespace {

// The row index a draw picks from a table with the given chance column, -1 for none.
using PickFn = std::function<int(const std::string& chances, float r)>;

// Builds a one-column table and draws from it: for the header Prob and the chances 0 50 50 the
// text is Prob, 0, 50 and 50 on lines of their own, with running totals 0, 50 and 100. The columns
// left out must not stop the parser.
template <class Reader>
PickFn PickFrom(const std::string& header) {
  return [header](const std::string& chances, float r) {
    Reader reader;
    std::string text = header + "\n";
    std::size_t start = 0;
    // The test is <= so that empty chances still pass through once and add a blank line, which
    // must give no row. After the last chance, end is the size of the text and start moves one
    // past it, which ends the loop.
    while (start <= chances.size()) {
      const std::size_t end = std::min(chances.find(' ', start), chances.size());
      text += chances.substr(start, end - start) + "\n";
      start = end + 1;
    }
    reader.LoadString(text);
    const auto* row = reader.GetRandom(r);
    // The row points into the reader's own list, so its index is worked out while the reader is
    // alive; the pointer itself would dangle after the return.
    return row == nullptr ? -1 : static_cast<int>(row - reader.list.data());
  };
}

const PickFn kRoulette = PickFrom<PRouletteCsv>("Prob");
const PickFn kDailyGift = PickFrom<PDailyGiftCsv>("percentage");
const PickFn kBattleZone = PickFrom<PBattleZoneCsv>("percentage");
const PickFn kRewardLevel = PickFrom<PRewardLevelCsv>("percentage");

struct Case {
  const char* name;
  // Points at one of the constants above, which live as long as the program.
  const PickFn* table;
  std::string chances;  // one row per chance, separated by spaces
  // The draw before the table's own rounding.
  float r;
  int row;
};

class WeightedRowPickTest : public CsvTablesFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(WeightedRowPickTest, PicksTheFirstRowWhoseRunningTotalReachesTheRoundedDraw) {
  const Case& c = GetParam();
  EXPECT_EQ((*c.table)(c.chances, c.r), c.row);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRoundingRule, WeightedRowPickTest,
    ::testing::Values(
        // Roulette: whole numbers, halves to even, the first row as fallback.
        Case{"RouletteZeroTakesAFirstRowOfNoChance", &kRoulette, "0 50 50", 0.0f, 0},
        Case{"RouletteDrawRoundingToZero", &kRoulette, "0 50 50", 0.5f, 0},
        Case{"RouletteDrawJustAboveHalfRoundsUp", &kRoulette, "0 50 50", 0.51f, 1},
        Case{"RouletteBelowAHalfRoundsDown", &kRoulette, "20 30 50", 20.4f, 0},
        Case{"RouletteHalfToEvenDown", &kRoulette, "20 30 50", 20.5f, 0},
        Case{"RouletteHalfToEvenUp", &kRoulette, "20 30 50", 21.5f, 1},
        Case{"RouletteBoundaryBelongsToTheEarlierRow", &kRoulette, "20 30 50", 50.0f, 1},
        Case{"RouletteJustPastABoundary", &kRoulette, "20 30 50", 50.6f, 2},
        Case{"RouletteHundredTakesTheRowReachingIt", &kRoulette, "20 30 50", 100.0f, 2},
        Case{"RouletteShortTableFallsBackToTheFirstRow", &kRoulette, "20 30", 99.5f, 0},
        Case{"RouletteShortTableKeepsAHalfBelowItsTotal", &kRoulette, "20 30", 50.5f, 1},
        // Daily gift: no rounding, the last row as fallback.
        Case{"DailyGiftZero", &kDailyGift, "50 40", 0.0f, 0},
        Case{"DailyGiftExactTotal", &kDailyGift, "50 40", 50.0f, 0},
        Case{"DailyGiftJustPastATotal", &kDailyGift, "50 40", 50.01f, 1},
        Case{"DailyGiftNoHalfRounding", &kDailyGift, "50 40", 50.5f, 1},
        Case{"DailyGiftAboveTheTotalFallsBackToTheLastRow", &kDailyGift, "50 40", 95.0f, 1},
        Case{"DailyGiftHundredOnAShortTable", &kDailyGift, "10 40 40", 100.0f, 2},
        Case{"DailyGiftHundredOnAFullTable", &kDailyGift, "10 40 50", 100.0f, 2},
        // Battle zone: one decimal, halves to even, the last row as fallback.
        Case{"BattleZoneZero", &kBattleZone, "12.25 87.75", 0.0f, 0},
        Case{"BattleZoneHalfToEvenDown", &kBattleZone, "12.25 87.75", 12.25f, 0},
        Case{"BattleZoneAboveAHalfRoundsUp", &kBattleZone, "12.25 87.75", 12.26f, 1},
        Case{"BattleZoneHalfToEvenUp", &kBattleZone, "12.75 87.25", 12.75f, 1},
        Case{"BattleZoneBelowAHalfRoundsDown", &kBattleZone, "12.75 87.25", 12.74f, 0},
        Case{"BattleZoneHundred", &kBattleZone, "12.25 87.75", 100.0f, 1},
        Case{"BattleZoneAboveTheTotalFallsBackToTheLastRow", &kBattleZone, "30 30 30", 90.2f, 2},
        Case{"BattleZoneRoundedOntoARowTotal", &kBattleZone, "30 30 30 10", 90.04f, 2},
        // Level reward: no rounding, the last row as fallback.
        Case{"RewardLevelZero", &kRewardLevel, "25 25 50", 0.0f, 0},
        Case{"RewardLevelBoundary", &kRewardLevel, "25 25 50", 25.0f, 0},
        Case{"RewardLevelNoHalfRounding", &kRewardLevel, "25 25 50", 25.5f, 1},
        Case{"RewardLevelHundred", &kRewardLevel, "25 25 50", 100.0f, 2},
        Case{"RewardLevelFallsBackToTheLastRow", &kRewardLevel, "60 10 10", 85.0f, 2},
        Case{"RewardLevelZeroChanceRowIsNeverDrawn", &kRewardLevel, "50 0 50", 50.0f, 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

class ChanceTablesTest : public CsvTablesFixture {};

TEST_F(ChanceTablesTest, AnEmptyTableDrawsNoRow) {
  for (const PickFn* table : {&kRoulette, &kDailyGift, &kBattleZone, &kRewardLevel}) {
    EXPECT_EQ((*table)("", 0.0f), -1);
  }
  EXPECT_EQ(PRouletteCsv().GetRandom(), nullptr);
}

TEST_F(ChanceTablesTest, GetRandomDrawsFromTheGameRandomSourceWithBothEndsPossible) {
  PDailyGiftCsv gifts;
  gifts.LoadString("percentage\n10\n20\n30\n40");
  platform::RandomSource& random = engine().random();
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    // The same seed is set twice so that the draw inside GetRandom() can be foretold: it must lead
    // to the same row as the first number Range gives from 0 to 100. The totals are 10, 30, 60 and
    // 100.
    random.Seed(seed);
    const float r = random.Range(0.0f, 100.0f);
    random.Seed(seed);
    const PDailyGift* drawn = gifts.GetRandom();
    EXPECT_EQ(drawn, gifts.GetRandom(r)) << "seed " << seed;
  }
}

TEST_F(ChanceTablesTest, RowsKeepTheirCellsRunningTotalsIndexesAndItemTypes) {
  PRouletteCsv roulette;
  roulette.LoadString(
      "Goods,Qty,Prob,Ani,KR,EN,JP,CN,BR,THAI,GERMAN,FRENCH\n"
      "꽝,0,40,Spin0,꽝,Miss,jp,cn,br,th,de,fr\n"
      "유니콘,2,60,Spin1,유니콘,Unicorn,jp1,cn1,br1,th1,de1,fr1");
  ASSERT_EQ(roulette.list.size(), 2u);
  const PRoulette& unicorn = roulette.list[1];
  // A name that stands for no item gives Total, as NoSuchItem does below.
  EXPECT_EQ(roulette.list[0].type.value(), PItemManager::Total);
  EXPECT_EQ(unicorn.type.value(), PItemManager::Unicorn);
  EXPECT_EQ(unicorn.count.value(), 2);
  // The running total, 40 + 60, not the row's own chance of 60.
  EXPECT_FLOAT_EQ(unicorn.ratio.value(), 100.0f);
  EXPECT_EQ(unicorn.ani.value(), "Spin1");
  EXPECT_EQ(
      (std::vector<std::string>{unicorn.kr.value(), unicorn.en.value(), unicorn.jp.value(),
                                unicorn.cn.value(), unicorn.br.value(), unicorn.thai.value(),
                                unicorn.german.value(), unicorn.french.value()}),
      (std::vector<std::string>{"유니콘", "Unicorn", "jp1", "cn1", "br1", "th1", "de1", "fr1"}));
  EXPECT_EQ(roulette.GetViaSeq(1), &unicorn);
  EXPECT_EQ(roulette.GetViaSeq(2), nullptr);
  EXPECT_EQ(roulette.GetViaSeq(-1), nullptr);

  PDailyGiftCsv gifts;
  gifts.LoadString(
      "desc,descEn,item,itemQty,percentage,clover,remainTime\n"
      "a,A,Item-Clover,3,30,5,60\n"
      "b,B,Booster-2,1,70,9,120");
  ASSERT_EQ(gifts.list.size(), 2u);
  const PDailyGift& gift = gifts.list[1];
  EXPECT_EQ(gift.seq.value(), 1);
  EXPECT_EQ(gifts.list[0].itemType.value(), PItemManager::Clover);
  EXPECT_EQ(gift.itemType.value(), PItemManager::MoveInc);
  EXPECT_EQ(gift.templateName.value(), "Booster-2");
  EXPECT_EQ(gift.descEn.value(), "B");
  EXPECT_EQ(gift.count.value(), 1);
  EXPECT_FLOAT_EQ(gift.ratio.value(), 100.0f);
  EXPECT_EQ(gift.clover.value(), 9);
  EXPECT_EQ(gift.remainTime.value(), 120);
  EXPECT_EQ(gifts.Get(1), &gift);
  EXPECT_EQ(gifts.Get(2), nullptr);

  PBattleZoneCsv rewards;
  rewards.LoadString("prefab,desc,count,percentage\nItem-Heart,h,1,12.5\nNoSuchItem,x,4,87.5");
  ASSERT_EQ(rewards.list.size(), 2u);
  EXPECT_EQ(rewards.list[0].type.value(), PItemManager::Heart);
  EXPECT_EQ(rewards.list[1].type.value(), PItemManager::Total);
  EXPECT_EQ(rewards.list[1].seq.value(), 1);
  EXPECT_EQ(rewards.list[1].count.value(), 4);
  EXPECT_FLOAT_EQ(rewards.list[0].ratio.value(), 12.5f);
  EXPECT_EQ(rewards.Get(-1), nullptr);

  PRewardLevelCsv levelRewards;
  levelRewards.LoadString("item,name,percentage,type\nItem-Clover,Clover,100,7");
  ASSERT_EQ(levelRewards.list.size(), 1u);
  EXPECT_EQ(levelRewards.list[0].itemType.value(), PItemManager::Clover);
  EXPECT_EQ(levelRewards.list[0].name.value(), "Clover");
}

TEST_F(ChanceTablesTest, ASecondParseAppendsItsRowsAndContinuesTheTotal) {
  PRouletteCsv roulette;
  const std::string text = "Goods,Prob\n폭탄,20\n딸기,80";
  roulette.LoadString(text);
  roulette.LoadString(text);
  ASSERT_EQ(roulette.list.size(), 4u);
  EXPECT_FLOAT_EQ(roulette.list[2].ratio.value(), 120.0f);
  EXPECT_FLOAT_EQ(roulette.accRatio, 200.0f);
  // The totals run 20, 100, 120, 200, so a draw of 100 still stops at the second row, and draws
  // from 0 to 100 never reach the appended rows.
  EXPECT_EQ(roulette.GetRandom(100.0f), &roulette.list[1]);
}

TEST_F(ChanceTablesTest, AMissingOrNonNumericChanceAddsNothing) {
  PBattleZoneCsv rewards;
  // Both bad rows stay in the list with a chance of 0, so the totals are 50, 50, 50 and 100; a
  // draw of 50.1 passes the first three and takes the last row.
  rewards.LoadString("prefab,percentage\nBooster-0,50\nBooster-1,x\nBooster-2\nBooster-3,50");
  ASSERT_EQ(rewards.list.size(), 4u);
  EXPECT_FLOAT_EQ(rewards.list[2].ratio.value(), 50.0f);
  EXPECT_EQ(rewards.GetRandom(50.1f), &rewards.list[3]);
}

}  // namespace

#include "tools/StageOpening.h"

#include <gtest/gtest.h>

namespace {

// Shares round up, so that a record of 50 % never hides a little more than half.
TEST(StageOpeningTest, SharesRoundUp) {
  struct Case {
    int done, of, percent;
  };
  const Case cases[] = {{0, 10, 0},  {5, 10, 50},   {6, 11, 55}, {1, 3, 34},
                        {1, 200, 1}, {10, 10, 100}, {3, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(StageOpening::Percent(c.done, c.of), c.percent) << c.done << " of " << c.of;
  }
}

// The record keeps, over the seeds, the largest share of each mission the stage has and of the
// target score, and counts the openings that won.
TEST(StageOpeningTest, TheRecordKeepsTheLargestShares) {
  StageOpening::Result first;
  first.score = 300;
  first.targetScore = 1000;
  first.missions = {10, 4, 0};
  first.done = {5, 1, 0};
  StageOpening::Result second = first;
  second.won = true;
  second.score = 2100;
  second.done = {2, 3, 0};
  EXPECT_EQ(StageOpening::Record({first, second}), "2 seeds: won 1, missions 50 75 %, score 210 %");
  EXPECT_EQ(StageOpening::Record({first}), "1 seeds: won 0, missions 50 25 %, score 30 %");
}

}  // namespace

/*
 * Checks how the text of a stage plan turns into the settings of single stages. Resolve picks the
 * value for one place in a block; Parse walks the blocks, lays each block's settings over the
 * defaults before it and stores values already resolved for each stage. Parse returns nothing when
 * a line is broken and puts its messages in the vector passed in, so the tests look at that vector
 * when the result is empty.
 */
#include "tools/StagePlan.h"

#include <gtest/gtest.h>

namespace {

// Alternatives wrap round: position 3 with two alternatives takes index 3 % 2 = 1. A range runs
// from its first number at position 0 to its last at count - 1, so 12-18 at 1 of 3 gives 12 + 6 x
// 1/2 = 15. Each range in a value is resolved by itself and the text around it stays.
TEST(StagePlanTest, ResolvesAlternativesInTurnAndRangesEvenly) {
  struct Case {
    const char* value;
    // Counted from 0, so the last stage of a block is at count - 1.
    int position;
    int count;
    const char* resolved;
  };
  const Case cases[] = {
      {"square 7 | corners 8", 0, 4, "square 7"},
      {"square 7 | corners 8", 3, 4, "corners 8"},
      {"ICE:6-12@bottom", 0, 4, "ICE:6@bottom"},
      {"ICE:6-12@bottom", 1, 4, "ICE:8@bottom"},  // 6 + 6/3 = 8
      {"ICE:6-12@bottom", 3, 4, "ICE:12@bottom"},
      {"PET:12-18 PET:12-18", 1, 3, "PET:15 PET:15"},
      {"zomebieHP = 10-6", 1, 4, "zomebieHP = 9"},  // falling ranges; 8.67 rounds to 9
      {"4-8", 0, 1, "4"},                           // a block of one stage takes the first
      {"BOX2:4-8 SPET1:1-3", 1, 2, "BOX2:8 SPET1:3"},
      {"auto-2", 0, 3, "auto-2"},  // not a range: a letter before the digits
      {"0,7>1,7 1,7>1,8", 1, 2, "0,7>1,7 1,7>1,8"},
      {"5-", 0, 2, "5-"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StagePlan::Resolve(c.value, c.position, c.count), c.resolved)
        << c.value << " at " << c.position << " of " << c.count;
  }
}

TEST(StagePlanTest, StagesStartFromTheDefaultsBeforeThem) {
  std::vector<std::string> errors;
  const auto stages = StagePlan::Parse(R"(# a plan
defaults
  step = 100 150 200
  booster = Total Total Total

stages 1-2
  colours = 4 | 5
  booster = PetDelete Total Total   # the block's own value wins

defaults
  step = 100 120 140
event Strawberry-A
  counter = VACCINE:1 | BOMB:2
  isSpecialPet = -
)",
                                       errors);
  ASSERT_TRUE(stages.has_value()) << errors[0];
  ASSERT_EQ(stages->size(), 3u);
  const StagePlan::Stage& second = (*stages)[1];
  EXPECT_EQ(second.name, "2");
  // The line of the block's header, shared by the stages of that block, not the line of a setting.
  EXPECT_EQ(second.line, 6u);
  // The order counts in this comparison: keys from the defaults come first, an overridden key
  // keeps its place, and a new key is added at the end.
  EXPECT_EQ(second.settings,
            (std::vector<StagePlan::Setting>{
                {"step", "100 150 200"}, {"booster", "PetDelete Total Total"}, {"colours", "5"}}));
  const StagePlan::Stage& event = (*stages)[2];
  EXPECT_EQ(event.name, "Strawberry-A");
  EXPECT_EQ(*StagePlan::Find(event, "step"), "100 120 140");
  // An event is a block of one stage, so it takes the first alternative.
  EXPECT_EQ(*StagePlan::Find(event, "counter"), "VACCINE:1");
  EXPECT_EQ(StagePlan::Find(event, "isSpecialPet"), nullptr) << "- leaves the key unset";
}

TEST(StagePlanTest, ReportsEveryBrokenLine) {
  std::vector<std::string> errors;
  EXPECT_FALSE(StagePlan::Parse(R"(colours = 4
stages 3-1
stages 1-2
  colours = 4
  colours = 5
  board
stage 2
event
)",
                                errors));
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "plan line 1: a setting before the first block",
                        "plan line 2: \"3-1\" is not a range FIRST-LAST of stage ids",
                        "plan line 5: colours is set twice in this block",
                        "plan line 6: expected \"defaults\", \"stages FIRST-LAST\", \"stage ID\" "
                        "or \"event NAME\"",
                        "plan line 7: stage 2 is planned twice",
                        "plan line 8: expected \"defaults\", \"stages FIRST-LAST\", \"stage ID\" "
                        "or \"event NAME\"",
                    }));
}

}  // namespace

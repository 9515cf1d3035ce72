/*
 * Checks the rules that decide whether a block may fall, be swapped by the player, be picked by a
 * booster or join a line. The first test walks a table with one row per block type, builds the
 * rule's state from the row and compares the four answers with it. The second varies hit points
 * and the grill flag by hand, to show that state can hold a block still whatever its type. No
 * board is built, as the rules need just a type and a state.
 */
#include <gtest/gtest.h>

#include "puzzle/PBlockRules.h"

namespace {

using E = PMapData::E_TYPE;

// The grill and monster flags are inputs that go into the rule's state; the four flags after them
// are the answers expected for the type in that state.
struct RuleCase {
  E type;
  bool grill;
  bool monster;
  bool falls;
  bool swapped;
  bool booster;
  bool matches;
};

// The board's table of block kinds: falls, swapped by the player, picked by a booster, in lines.
const RuleCase kRules[] = {
    {E::PET1, false, false, true, true, true, true},
    {E::PET6, false, false, true, true, true, true},
    {E::BLOCK, false, false, true, true, true, true},
    {E::BOMB, false, false, true, true, true, true},
    {E::WATER, false, false, true, true, true, true},
    {E::BOARD, false, false, true, true, true, true},
    {E::BlockEmptyNormal, false, false, true, true, true, true},
    {E::GRILL, true, false, false, false, false, true},
    {E::BOARD_GRILL, true, false, false, false, false, true},
    {E::Special_Horz, false, false, true, true, true, true},
    {E::Special_Vert, false, false, true, true, true, true},
    {E::Special_Bomb, false, false, true, true, true, true},
    {E::Special_Unicorn, false, false, true, true, true, true},
    {E::Special_Cross, false, false, true, true, true, true},
    {E::SPET1, false, false, true, true, true, true},
    {E::SPET2, false, false, true, true, true, true},
    {E::SPET3, false, false, true, true, true, true},
    {E::SPET4, false, false, true, true, true, true},
    {E::SPET5, false, false, true, true, true, true},
    {E::CANDY, false, false, true, true, true, true},
    {E::ROCK, false, false, false, false, false, false},
    {E::ICE, false, false, false, false, false, false},
    {E::BOX, false, false, false, false, false, false},
    {E::BOARD_BOX, false, false, false, false, false, false},
    {E::BOX2, false, false, false, false, false, false},
    {E::BOARD_2BOX, false, false, false, false, false, false},
    {E::VIRUS, false, false, true, false, false, false},
    {E::SEED_BOTTLE, false, false, true, true, true, false},
    {E::VIRUS_BOTTLE, false, false, true, true, false, false},
    {E::RANDOM_BOX, false, false, false, false, false, false},
    {E::WATER_BOTTLE, false, false, false, false, false, false},
    {E::CARROT, false, false, true, true, false, false},
    {E::VACCINE, false, false, true, true, false, false},
    {E::SEED, false, false, true, true, true, false},
    {E::ZOMBIE1, false, true, false, false, false, false},
    {E::ZOMBIE3, false, true, false, false, false, false},
};

TEST(PBlockRulesTest, EveryCellTypeFollowsTheBoardsTable) {
  for (const RuleCase& rule : kRules) {
    // The middle value is the hit points. It is 0 here so that no row is held in place by them;
    // the next test covers that case.
    const PBlockRules::State state{rule.grill, 0, rule.monster};
    SCOPED_TRACE(static_cast<int>(rule.type));
    EXPECT_EQ(PBlockRules::EnableDropMoving(rule.type, state), rule.falls);
    EXPECT_EQ(PBlockRules::EnableInputMoving(rule.type, state), rule.swapped);
    EXPECT_EQ(PBlockRules::EnableBoosterMoving(rule.type, state), rule.booster);
    // Zombies pass the type rule and are kept out of lines by their kind.
    EXPECT_EQ(PBlockRules::EnableMatching(rule.type) && !rule.monster, rule.matches);
  }
}

TEST(PBlockRulesTest, HitPointsAndGrillsHoldABlockInPlaceButAGrilledPetStillMatches) {
  EXPECT_FALSE(PBlockRules::EnableDropMoving(E::BLOCK, {false, 1, false}))
      << "a block with hit points left stays";
  // The table has this same type with its grill flag set, and there it does not fall. The flag in
  // the state decides, not the type.
  EXPECT_TRUE(PBlockRules::EnableDropMoving(E::GRILL, {false, 0, false}))
      << "a grilled pet whose grill broke falls again";
  EXPECT_FALSE(PBlockRules::EnableInputMoving(E::BLOCK, {true, 0, false}));
  // Matching is asked by type alone, so neither a grill nor hit points can change its answer.
  EXPECT_TRUE(PBlockRules::EnableMatching(E::GRILL));
}

}  // namespace

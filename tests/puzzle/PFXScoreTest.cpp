/*
 * Checks that points appear as a label with grouped digits that leaves by itself, and that zero
 * points give a null result without showing any effect.
 */
#include "puzzle/PFXScore.h"

#include "FxFixture.h"

namespace {

using PFXScoreTest = FxFixture;

TEST_F(PFXScoreTest, ShowsThePointsGroupedAndNothingForZero) {
  EXPECT_EQ(PFXScore::Create(&Cell(1, 1).gameObject(), 0), nullptr);
  EXPECT_EQ(ShownEffects(), 0u);
  PFXScore* score = PFXScore::Create(&Cell(1, 1).gameObject(), 12345);
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->uiLabelValue->text(), "12,345");
  EXPECT_TRUE(score->gameObject().activeInHierarchy());
  EXPECT_GE(RunUntil([&] { return ShownEffects() == 0; }), 1);  // floats away, back to the pool
}

}  // namespace

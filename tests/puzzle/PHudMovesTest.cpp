/*
 * Checks how the puzzle HUD shows moves, score, star marks, the score bar and the rating object.
 * The tests change the level or the play state, call Init where thresholds or the target changed,
 * and then run a fixed step, because the HUD takes over new values in that step and not when they
 * are set. The star count is read from prevGrade and compared with what PUserManager::GetGrade
 * gives for the same score.
 */
#include "puzzle/PHudMoves.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "data/PUserManager.h"
#include "platform/HeadlessBackend.h"
#include "puzzle/HudFixture.h"

namespace {

class PHudMovesTest : public testing_support::HudFixture {
 protected:
  void Show(int score) {
    play().score(score);
    backend().StepFixed();
  }
  void Steps(const std::array<int, 3>& steps) { level().step().assign(steps.begin(), steps.end()); }
  // Reads goGrade afresh on each call, since a new grade puts another object there; a pointer kept
  // from before must then only be compared, not dereferenced.
  platform::GameObject* rating() { return moves().goGrade.get(); }
};

TEST_F(PHudMovesTest, MovesAndScoreLabelsFollowTheLevelOnTheNextFixedStep) {
  backend().StepFixed();
  EXPECT_EQ(moves().lbMoves->text(), "20");
  EXPECT_EQ(moves().lbScore->text(), "0");

  play().moveLimit(19);
  play().score(12345);
  EXPECT_EQ(moves().lbMoves->text(), "20");
  backend().StepFixed();
  EXPECT_EQ(moves().lbMoves->text(), "19");
  EXPECT_EQ(moves().lbScore->text(), "12,345");

  // Nothing changed in the level: nothing is drawn again.
  moves().lbMoves->SetText("untouched");
  backend().StepFixed();
  EXPECT_EQ(moves().lbMoves->text(), "untouched");
}

TEST_F(PHudMovesTest, StarMarksSitAtTheThresholdsAlongTheBar) {
  Steps({40, 70, 100});
  // Gives the middle mark a y and z of its own, to show that Init sets x and puts z to 0 but keeps
  // y at 7.
  moves().sprGrade[1]->transform().SetLocalPosition({0, 7, 3});
  moves().Init();
  // Each is the threshold's share of a 426 wide bar: 0.4 * 426 = 170.4, 0.7 * 426 = 298.2 and 1.0
  // * 426 = 426.
  const float expected[] = {170.4f, 298.2f, 426.0f};
  for (int i = 0; i < 3; ++i) {
    const platform::Vec3 at = moves().sprGrade[i]->transform().localPosition();
    EXPECT_NEAR(at.x, expected[i], 1e-3) << i;
    EXPECT_EQ(at.z, 0);
  }
  EXPECT_EQ(moves().sprGrade[1]->transform().localPosition().y, 7);
}

TEST_F(PHudMovesTest, StarMarksOfCloseThresholdsStayApartInOrderNearTheirThresholds) {
  struct Case {
    std::array<int, 3> steps;
  };
  const Case cases[] = {
      {{40, 70, 72}}, {{40, 71, 72}},  {{70, 71, 72}},   {{98, 99, 100}},  {{0, 1, 2}},
      {{50, 50, 50}}, {{40, 99, 100}}, {{90, 100, 120}}, {{40, 118, 120}},
  };
  const float width = moves().sprGrade[0]->width;
  const float spacing = width * PHudMoves::GRADE_MARK_SPACING;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.steps));
    Steps(c.steps);
    moves().Init();
    std::array<float, 3> at{};
    for (int i = 0; i < 3; ++i) {
      at[i] = moves().sprGrade[i]->transform().localPosition().x;
    }
    for (int i = 0; i < 2; ++i) {
      EXPECT_GE(at[i + 1] - at[i], spacing - 1e-3f) << "marks " << i << " and " << i + 1;
    }
    for (int i = 0; i < 3; ++i) {
      const float wish = static_cast<float>(c.steps[i]) / 100 * PHudMoves::GRADE_POS_WIDTH;
      EXPECT_LE(std::abs(at[i] - wish), 2 * spacing)
          << "mark " << i << " strays from its threshold";
      if (c.steps[2] <= 100) {
        EXPECT_GE(at[i], PHudMoves::GRADE_POS_BEGIN) << i;
        EXPECT_LE(at[i], PHudMoves::GRADE_POS_BEGIN + PHudMoves::GRADE_POS_WIDTH) << i;
      }
    }
    // A mark whose threshold lies past the bar's end stays past it: the bar never reaches it.
    if (c.steps[2] > 100) {
      EXPECT_GT(at[2], PHudMoves::GRADE_POS_BEGIN + PHudMoves::GRADE_POS_WIDTH);
    }
  }
  // Two close thresholds leave the third mark alone, and the two share the move.
  Steps({40, 70, 72});
  moves().Init();
  EXPECT_FLOAT_EQ(moves().sprGrade[0]->transform().localPosition().x, 170.4f);
  // Thresholds 70 and 72 wish for 298.2 and 306.72, so the pair is centred on 302.46 and each mark
  // ends half a spacing from there.
  const float middle = (298.2f + 306.72f) / 2;
  EXPECT_NEAR(moves().sprGrade[1]->transform().localPosition().x, middle - spacing / 2, 1e-3);
  EXPECT_NEAR(moves().sprGrade[2]->transform().localPosition().x, middle + spacing / 2, 1e-3);
}

TEST_F(PHudMovesTest, StarsAppearAtTheirThresholdsInSinglePrecision) {
  struct Case {
    int target;
    std::array<int, 3> steps;
    int score;
    float slider;
    int stars;
  };
  // A threshold is inclusive: 399 of 1000 gives no star, 400 gives one. The slider is held between
  // 0 and 1, as 2500 and -1 show. At 530 with a threshold of 53 the two are equal on paper, yet
  // the comparison in single precision falls short and gives no star.
  const Case cases[] = {
      {1000, {40, 70, 100}, 0, 0.0f, 0},    {1000, {40, 70, 100}, 399, 0.399f, 0},
      {1000, {40, 70, 100}, 400, 0.4f, 1},  {1000, {40, 70, 100}, 699, 0.699f, 1},
      {1000, {40, 70, 100}, 700, 0.7f, 2},  {1000, {40, 70, 100}, 1000, 1.0f, 3},
      {1000, {40, 70, 100}, 2500, 1.0f, 3}, {1000, {53, 70, 100}, 530, 0.53f, 0},
      {1000, {40, 70, 100}, -1, 0.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    level().score = c.target;
    Steps(c.steps);
    moves().Init();
    Show(c.score);
    EXPECT_FLOAT_EQ(moves().sldScore->value(), c.slider);
    EXPECT_EQ(moves().prevGrade, c.stars);
    // The grade recorded at the level's clear is computed by the same rule.
    EXPECT_EQ(PUserManager::GetGrade(c.score, c.target, c.steps), c.stars);
  }
}

// The bar stops at 1.0, so a score of 1500 for a target of 1000 stays below the third threshold of
// 1.2 and shows two stars. GetGrade does not stop there: 1.5 passes 1.2 and gives three.
TEST_F(PHudMovesTest, AThirdThresholdAboveTheTargetNeverShowsThreeStarsOnTheBar) {
  const std::array<int, 3> steps = {40, 70, 120};
  Steps(steps);
  moves().Init();
  Show(1500);
  EXPECT_EQ(moves().sldScore->value(), 1.0f);
  EXPECT_EQ(moves().prevGrade, 2);
  EXPECT_EQ(PUserManager::GetGrade(1500, 1000, steps), 3);
}

TEST_F(PHudMovesTest, ALevelWithoutATargetScoreShowsAnEmptyBarAndNoStar) {
  // With a target of 0 there is no ratio of score to target, so bar and stars have to stay at
  // zero; the score label does not depend on the target.
  level().score = 0;
  moves().Init();
  Show(5000);
  EXPECT_EQ(moves().lbScore->text(), "5,000");
  EXPECT_EQ(moves().sldScore->value(), 0.0f);
  EXPECT_EQ(moves().prevGrade, 0);
  EXPECT_EQ(rating(), nullptr);
}

TEST_F(PHudMovesTest, ANewGradeReplacesTheRatingObjectAndAFallToZeroOnlyHidesTheRatingSprite) {
  Show(450);
  platform::GameObject* one = rating();
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->name(), "Score Rating-1(Clone)");
  EXPECT_EQ(one->parent(), moves().holderGrade.get());

  Show(500);  // the same grade keeps its object
  EXPECT_EQ(rating(), one);

  Show(750);
  ASSERT_NE(rating(), nullptr);
  EXPECT_EQ(rating()->name(), "Score Rating-2(Clone)");
  // The count waits a frame, so that a replaced object which leaves its holder at the end of the
  // frame is gone by then.
  Frames(1);
  EXPECT_EQ(moves().holderGrade->childCount(), 1u);

  // A retry starts the score again from 0: the rating sprite goes off, the last rating object
  // stays until a star is reached again.
  ASSERT_TRUE(moves().sprScoreRating->enabled());
  Show(0);
  EXPECT_FALSE(moves().sprScoreRating->enabled());
  EXPECT_EQ(moves().prevGrade, 0);
  ASSERT_NE(rating(), nullptr);
  EXPECT_EQ(rating()->name(), "Score Rating-2(Clone)");
}

}  // namespace

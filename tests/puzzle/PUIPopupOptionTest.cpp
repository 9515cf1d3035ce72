/*
 * Checks the pause popup's three buttons and the back key against a running level. The run number
 * tells whether the level went on or started over: Continue and Map keep it, Restart changes it.
 * RunBonusPhase sets a bonus counter and a doubled time scale, which Continue leaves running and
 * the other two must clear.
 */
#include "puzzle/PUIPopupOption.h"

#include <gtest/gtest.h>

#include "platform/HeadlessBackend.h"
#include "puzzle/HudFixture.h"

namespace {

class PUIPopupOptionTest : public testing_support::HudFixture {
 protected:
  PUIPopupOption* popup() { return ui().uiPopupOption(); }
  const std::string& scene() { return engine().scenes().activeScene(); }
  // The level as its bonus phase leaves it running: sped up and counting its bonus.
  void RunBonusPhase() {
    play().countIntoOnSuccess = 1;
    engine().time().SetTimeScale(2);
  }
  // Either sign is enough, so an expected false demands that both the counter and the time scale
  // are back to normal.
  bool IsBonusPhase() { return play().countIntoOnSuccess != 0 || engine().time().timeScale() != 1; }
};

TEST_F(PUIPopupOptionTest, ThePauseButtonOpensThePausePopupAndContinueClosesIt) {
  RunBonusPhase();
  const int run = play().runID();
  Click(*world().Find("Panel (HUD)"), "Anchor (Top)/Button (Pause)");
  ASSERT_TRUE(Shown(popup()));
  Click(popup()->gameObject(), "Button (Continue)");
  EXPECT_FALSE(Shown(popup()));
  EXPECT_EQ(play().runID(), run) << "the run goes on";
  EXPECT_TRUE(IsBonusPhase()) << "and so does its bonus phase";
}

TEST_F(PUIPopupOptionTest, TheBackKeyInALevelOpensThePausePopupAndAgainContinues) {
  Back();
  ASSERT_TRUE(Shown(popup()));
  Back();
  EXPECT_FALSE(Shown(popup()));
  Back();
  EXPECT_TRUE(Shown(popup()));
}

TEST_F(PUIPopupOptionTest, RestartEndsTheBonusPhaseAndStartsTheSameStageAfresh) {
  // A run well under way: score and a star, moves spent, the first mission done.
  play().score(800);
  play().moveLimit(2);
  CountDown(0, 0);
  CountDown(2, 3);
  Frames(2);
  // These two checks make sure the HUD has taken in the old run; without them the reset values
  // further down would prove little.
  ASSERT_TRUE(mission().missionComplete[0]);
  ASSERT_EQ(moves().prevGrade, 2);

  RunBonusPhase();
  const int run = play().runID();
  popup()->gameObject().SetActive(true);
  Click(popup()->gameObject(), "Button (Restart)");
  EXPECT_FALSE(Shown(popup()));
  EXPECT_FALSE(IsBonusPhase());
  EXPECT_NE(play().runID(), run) << "a new run of the level";
  EXPECT_EQ(scene(), "Level");

  // The HUD is read after one fixed step. The 20 moves and the counts 12 and 5 are the level's
  // own, and the middle mission is done from the start because its place holds none.
  backend().StepFixed();
  EXPECT_EQ(moves().lbScore->text(), "0");
  EXPECT_EQ(moves().lbMoves->text(), "20");
  EXPECT_EQ(moves().prevGrade, 0);
  EXPECT_EQ(mission().missionComplete, (std::array<bool, 3>{false, true, false}));
  EXPECT_EQ(mission().lbCount[0]->text(), "12");
  EXPECT_TRUE(mission().lbCount[0]->gameObject().activeSelf());
  EXPECT_EQ(mission().lbCount[2]->text(), "5");
  EXPECT_TRUE(Shown(ui().uiPopupMission()));
}

TEST_F(PUIPopupOptionTest, TheMapButtonEndsTheBonusPhaseAndLeavesForTheMapATenthOfASecondLater) {
  RunBonusPhase();
  const int run = play().runID();
  popup()->gameObject().SetActive(true);
  Click(popup()->gameObject(), "Button (Map)");
  EXPECT_FALSE(Shown(popup()));
  EXPECT_FALSE(IsBonusPhase());
  EXPECT_EQ(play().runID(), run) << "no restart";
  Frames(4);  // under 0.1 s after the click
  EXPECT_EQ(scene(), "Level");
  // Seven frames in all bring the delay past its tenth of a second.
  Frames(3);
  EXPECT_EQ(scene(), "Admob");
}

}  // namespace

/*
 * Checks the heart count and the recharge timer of the profile against a clock that the tests move
 * by hand. Moving the clock changes no count by itself: hearts are credited by a fixed step, by
 * setting a stored expiry stamp, or by resuming from a pause. The three share the 1800 s wait and
 * the stop at five, but count missed waits differently, so each has its own table or trace.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/PUserManager.h"
#include "support/EngineFixture.h"

namespace {

class PUserManagerHeartTest : public testing_support::EngineFixture {
 protected:
  PUserManager& profile() { return PUserManager::Inst(); }
  // Sets the count without the spending rule: from 0, as a fresh profile holds before loading.
  void StartWith(int hearts) {
    profile().Heart(hearts);
    // The flag is lowered so that a later check of it sees only what the test itself did.
    profile().changed = false;
  }
  // Builds an expiry stamp relative to the current clock, in the text form the profile reads;
  // negative seconds give a timer that has already expired.
  std::string StampIn(double seconds) {
    return engine().clock().Now().AddSeconds(seconds).ToInvariantString();
  }
  void Step() { backend().StepFixed(); }
};

TEST_F(PUserManagerHeartTest, FallingBelowFiveRestartsTheTimerButFurtherSpendingDoesNot) {
  StartWith(5);
  engine().clock().Advance(1000);
  // Falling from 5 to 4 starts a new wait from now. Had the timer from creation gone on, 800 s
  // would be left after the 1000 s above.
  profile().Heart(4);
  EXPECT_EQ(profile().HeartExpireSec(), 1800);
  EXPECT_TRUE(profile().changed);

  engine().clock().Advance(300);
  profile().Heart(3);
  EXPECT_EQ(profile().HeartExpireSec(), 1500);
  EXPECT_EQ(profile().HeartExpiredTime(), "25:00");

  profile().Heart(-2);
  EXPECT_EQ(profile().Heart(), 0);
}

TEST_F(PUserManagerHeartTest, OneHeartComesPerFullWaitOnFixedSteps) {
  StartWith(4);  // the creation timer runs: 1800 s
  engine().clock().Advance(1799);
  Step();
  EXPECT_EQ(profile().Heart(), 4);

  engine().clock().Advance(1);
  Step();
  EXPECT_EQ(profile().Heart(), 5);
  EXPECT_EQ(profile().HeartExpireSec(), 1800);  // full hearts show a full wait

  engine().clock().Advance(5000);
  Step();
  EXPECT_EQ(profile().Heart(), 5);
}

TEST_F(PUserManagerHeartTest, ALongExpiredTimerGivesOneHeartAndTheNextAFullWaitLater) {
  StartWith(1);
  // Ten waits have passed, yet a step credits one heart and restarts the wait from the present, so
  // the second step finds 1800 s left and adds nothing.
  engine().clock().Advance(10 * 1800);
  Step();
  Step();
  EXPECT_EQ(profile().Heart(), 2);
  EXPECT_EQ(profile().HeartExpireSec(), 1800);
  engine().clock().Advance(1800);
  Step();
  EXPECT_EQ(profile().Heart(), 3);
}

TEST_F(PUserManagerHeartTest, HeartsAboveFiveStayAndStopTheRechargeUntilTheyFallToFour) {
  StartWith(4);
  profile().Heart(8);
  engine().clock().Advance(4000);
  Step();
  EXPECT_EQ(profile().Heart(), 8);

  profile().Heart(4);
  EXPECT_EQ(profile().HeartExpireSec(), 1800);
  Step();
  EXPECT_EQ(profile().Heart(), 4);
}

TEST_F(PUserManagerHeartTest, TheStoredTimerCreditsTheHeartsEarnedWhileTheGameWasClosed) {
  struct Row {
    int loaded;
    std::optional<double> expiryIn;  // seconds from now; none for no stored stamp
    int atLoad;
    int afterStep;
    int secondsLeftAfterStep;
  };
  const Row rows[] = {
      {2, -4000, 4, 5, 1800},         // two full waits: 4, the expired timer adds one more
      {2, -100, 3, 4, 1800},          // less than one wait still counts as one
      {2, std::nullopt, 2, 2, 1800},  // no stamp: a full wait starts
      {2, 600, 2, 2, 600},            // not yet expired: the wait goes on
      {4, -86400, 5, 5, 1800},        // never above 5 by waiting
      {5, -4000, 5, 5, 1800},         // full hearts take nothing
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.loaded << " hearts, expiry "
                                    << (row.expiryIn ? std::to_string(*row.expiryIn) : "none"));
    // Passing through 0 makes setting the row's count a rise, whatever the row before left behind,
    // so the spending rule does not act on it.
    StartWith(0);
    StartWith(row.loaded);
    profile().HeartExpiredTime(row.expiryIn ? StampIn(*row.expiryIn) : "");
    EXPECT_TRUE(profile().changed);
    EXPECT_EQ(profile().Heart(), row.atLoad);
    Step();
    EXPECT_EQ(profile().Heart(), row.afterStep);
    EXPECT_EQ(profile().HeartExpireSec(), row.secondsLeftAfterStep);
  }
}

TEST_F(PUserManagerHeartTest, AStoredTimerThatDoesNotReadAsATimeStartsAFullWait) {
  StartWith(2);
  profile().HeartExpiredTime("not a time");
  EXPECT_EQ(profile().Heart(), 2);
  EXPECT_EQ(profile().HeartExpireSec(), 1800);
}

TEST_F(PUserManagerHeartTest, AResumeCatchesUpExactlyOnTheTimeSpentInTheBackground) {
  struct Case {
    const char* what;
    int hearts;
    int secondsLeft;  // of the running wait when the game goes to the background
    double away;
    int heartsAtResume;
    int secondsLeftAtResume;
  };
  // Unlike a load, a resume moves the timer on past each expiry. With 600 s left and 3600 s away,
  // the expiry gives one heart and the other 3000 s hold one more wait plus 1200 s of the next: 1
  // + 2 = 3 hearts, 600 s left.
  const Case cases[] = {
      {"20 s across one expiry", 3, 10, 20, 4, 1790},
      {"1 h: the expiry and one full wait", 1, 600, 3600, 3, 600},
      {"2 h: four expiries", 1, 1800, 7200, 5, 1800},
      {"resumed on the expiry itself", 2, 100, 100, 3, 1800},
      {"a short pause within the wait", 3, 1800, 600, 3, 1200},
      {"a day away stops at five", 0, 900, 86400, 5, 1800},
      {"full hearts take nothing", 5, 1800, 7200, 5, 1800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from five makes the next line a fall below five in the rows that need a running
    // wait, so no timer is carried over from the row before.
    StartWith(5);
    StartWith(c.hearts);  // below five a full wait starts: 1800 s
    engine().clock().Advance(1800 - c.secondsLeft);
    engine().Pause(true);
    engine().clock().Advance(c.away);
    engine().Pause(false);
    EXPECT_EQ(profile().Heart(), c.heartsAtResume);
    EXPECT_EQ(profile().HeartExpireSec(), c.secondsLeftAtResume);
    Step();
    EXPECT_EQ(profile().Heart(), c.heartsAtResume) << "the next step adds nothing more";
    EXPECT_EQ(profile().HeartExpireSec(), c.secondsLeftAtResume);
  }
}

TEST_F(PUserManagerHeartTest, FullHeartsShowTheFullHeartsText) {
  StartWith(5);
  EXPECT_EQ(profile().HeartExpiredTime(), "Full") << "the \"Manager_heart\" text in English";
}

}  // namespace

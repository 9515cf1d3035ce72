/*
 * Checks PRemainTime against a device clock that the tests set by hand. A timer stores only the
 * moment it expires, and the remaining time, the past time and the texts are worked out from that
 * moment and the clock at the time of the call. Moving the clock therefore changes the answers
 * without touching the timer. The fixture puts the clock at kStart before each test.
 */
#include "framework/PRemainTime.h"

#include <gtest/gtest.h>

#include "platform/DebugLog.h"
#include "support/EngineFixture.h"

namespace {

using platform::DateTime;

class PRemainTimeTest : public testing_support::EngineFixture {
 protected:
  PRemainTimeTest() { clock().Set(kStart); }
  platform::DeviceClock& clock() { return engine().clock(); }

  // Half an hour before midnight, so adding a few hours also crosses into the next day.
  static inline const DateTime kStart = DateTime::FromFields(2026, 3, 28, 23, 30, 0);
};

TEST_F(PRemainTimeTest, ResetAndAddTimeCountOnlyPositiveAmounts) {
  PRemainTime timer;
  timer.Reset(1, 5, 7);
  EXPECT_EQ(timer.expiredTime, kStart.AddSeconds(3600 + 300 + 7));
  // Reset counts from the clock and not from the earlier expiry, and the negative hour is ignored.
  // AddTime then builds on the stored expiry: 30 s plus 2 minutes is 150 s, with the -10 ignored.
  timer.Reset(-1, 0, 30);
  EXPECT_EQ(timer.expiredTime, kStart.AddSeconds(30));
  timer.AddTime(0, 2, -10);
  EXPECT_EQ(timer.expiredTime, kStart.AddSeconds(150));
  timer.ResetDay(2);
  EXPECT_EQ(timer.expiredTime, DateTime::FromFields(2026, 3, 30, 23, 30, 0));
  // Unlike Reset, ResetDay accepts a negative amount and puts the expiry a day, 86400 s, into the
  // past.
  timer.ResetDay(-1);
  EXPECT_EQ(timer.GetPastSeconds(), 86400);
}

TEST_F(PRemainTimeTest, RemainingSecondsRoundDownExceptTheLastFraction) {
  PRemainTime timer;
  timer.Reset(0, 0, 10);
  // At 9.6 s there is 0.4 s left, which is reported as 1, so 0 appears only once the timer has
  // expired. Past seconds are cut towards zero: -9.5 gives -9 and -0.4 gives 0.
  const struct {
    double elapsed;
    int remain;
    int past;
    bool expired;
  } cases[] = {
      {0.0, 10, -10, false}, {0.5, 9, -9, false}, {9.6, 1, 0, false},
      {10.0, 0, 0, true},    {10.4, 0, 0, true},  {12.9, 0, 2, true},
  };
  for (const auto& c : cases) {
    clock().Set(kStart.AddSeconds(c.elapsed));
    EXPECT_EQ(timer.GetRemainSeconds(), c.remain) << c.elapsed;
    EXPECT_EQ(timer.GetPastSeconds(), c.past) << c.elapsed;
    EXPECT_EQ(timer.IsExpired(), c.expired) << c.elapsed;
  }
}

TEST_F(PRemainTimeTest, AClockMovedBackwardsLengthensTheCountdown) {
  PRemainTime timer;
  timer.Reset(0, 1, 0);
  clock().Set(kStart.AddSeconds(90));
  EXPECT_TRUE(timer.IsExpired());
  clock().Set(kStart.AddSeconds(-3600));
  EXPECT_FALSE(timer.IsExpired());
  EXPECT_EQ(timer.GetRemainSeconds(), 3660);
  EXPECT_EQ(timer.ToFormatString(true, true, true), "01:01:00");
}

TEST_F(PRemainTimeTest, FormatStringsShowTheChosenParts) {
  PRemainTime timer;
  // A hidden part takes its colon with it, and without the minutes the hours and seconds join
  // directly, as in "0107". Hours wrap at 24, so 25 shows as "01".
  const struct {
    int hours, minutes, seconds;
    bool showHours, showMinutes, showSeconds;
    std::string_view text;
  } cases[] = {
      {1, 5, 7, false, true, true, "05:07"},  // the hour is not shown
      {0, 0, 59, false, true, true, "00:59"},   {1, 5, 7, true, true, true, "01:05:07"},
      {25, 0, 3, true, true, true, "01:00:03"},  // hours of the day
      {1, 5, 7, true, false, true, "0107"},     {1, 5, 7, true, true, false, "01:05"},
      {0, 0, 0, false, true, true, "00:00"},
  };
  for (const auto& c : cases) {
    timer.Reset(c.hours, c.minutes, c.seconds);
    EXPECT_EQ(timer.ToFormatString(c.showHours, c.showMinutes, c.showSeconds), c.text);
  }
}

TEST_F(PRemainTimeTest, FormatStringsDropTheFractionOfASecond) {
  PRemainTime timer;
  timer.Reset(0, 1, 0);
  // The last fraction is dropped here too: with 0.5 s left the text is "00:00", while
  // GetRemainSeconds rounds such a rest up to 1.
  const struct {
    double elapsed;
    std::string_view text;
  } cases[] = {
      {0.5, "00:59"},  // 59.5 s left
      {0.001, "00:59"}, {59.5, "00:00"}, {30.25, "00:29"}, {1.0, "00:59"},
  };
  for (const auto& c : cases) {
    clock().Set(kStart.AddSeconds(c.elapsed));
    EXPECT_EQ(timer.ToFormatString(false, true, true), c.text) << c.elapsed;
  }
  // Reset counts from the clock, which the last case left one second late.
  clock().Set(kStart);
  timer.Reset(1, 0, 0);
  clock().Set(kStart.AddSeconds(0.5));
  EXPECT_EQ(timer.ToFormatString(true, true, true), "00:59:59");
}

TEST_F(PRemainTimeTest, DayStringsCountWholeDays) {
  PRemainTime timer;
  timer.ResetDay(3);
  EXPECT_EQ(timer.ToDayString(), "3");
  clock().Advance(1);
  EXPECT_EQ(timer.ToDayString(), "2");
  // The timer is now 1 day and 1 second past, and cutting towards zero gives -1 and not -2.
  clock().Advance(4 * 86400);
  EXPECT_EQ(timer.ToDayString(), "-1");
}

TEST_F(PRemainTimeTest, AttachRestoresWhatToStringWrote) {
  PRemainTime timer;
  // The expiry falls at 01:30:01.75, and since the text carries no fraction, the restored moment
  // is 01:30:01 exactly.
  clock().Advance(0.75);
  timer.Reset(2, 0, 1);
  const std::string stamp = timer.ToString();
  EXPECT_EQ(stamp, "2026-03-29 01:30:01");

  PRemainTime restored;
  ASSERT_TRUE(restored.Attach(stamp));
  EXPECT_EQ(restored.expiredTime, DateTime::FromFields(2026, 3, 29, 1, 30, 1));
  EXPECT_TRUE(restored.Attach("3/29/2026 1:30:01 AM"));
  EXPECT_EQ(restored.expiredTime, DateTime::FromFields(2026, 3, 29, 1, 30, 1));

  // An empty text is refused silently and an unreadable one with a log line. Both leave the
  // earlier expiry in place.
  platform::DebugLogCapture log;
  EXPECT_FALSE(restored.Attach(""));
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(restored.Attach("29.03.2026 01:30:01"));
  EXPECT_TRUE(log.Contains("is no date-time"));
  EXPECT_EQ(restored.expiredTime, DateTime::FromFields(2026, 3, 29, 1, 30, 1));
}

TEST_F(PRemainTimeTest, AnUnsetCountdownHasLongExpired) {
  EXPECT_TRUE(PRemainTime().IsExpired());
}

}  // namespace

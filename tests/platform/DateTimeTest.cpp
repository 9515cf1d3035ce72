/*
 * Parses date stamps in two layouts, year first and month first, and writes the first one back.
 * ParseStamp gives an optional, so a table row with nullopt is a text that must be refused.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

namespace {

using platform::DateTime;

TEST(DateTimeTest, StampsReadTheInvariantAndTheMonthFirstCultureForm) {
  const DateTime evening = DateTime::FromFields(2026, 1, 5, 21, 3, 7);
  const DateTime midnight = DateTime::FromFields(2026, 12, 31, 0, 0, 0);
  const DateTime noon = DateTime::FromFields(2026, 12, 31, 12, 30, 0);
  // With AM or PM the hour runs from 1 to 12, so 13 PM and 0 AM are refused, 12 AM is hour 0 and
  // 12 PM stays 12; without a mark the hour is read on a 24-hour clock. Month 13, February 30 and
  // a trailing space are refused too.
  const struct {
    std::string_view text;
    std::optional<DateTime> value;
  } cases[] = {
      {"2026-01-05 21:03:07", evening},
      {"1/5/2026 9:03:07 PM", evening},
      {"01/05/2026 21:03:07", evening},
      {"12/31/2026 12:00:00 AM", midnight},
      {"12/31/2026 12:30:00 PM", noon},
      {"", std::nullopt},
      {"2026-01-05", std::nullopt},
      {"13/5/2026 9:03:07", std::nullopt},
      {"2/30/2026 9:03:07", std::nullopt},
      {"1/5/2026 13:03:07 PM", std::nullopt},
      {"1/5/2026 0:03:07 AM", std::nullopt},
      {"1/5/2026 9:03:07 XM", std::nullopt},
      {"1/5/2026 24:00:00", std::nullopt},
      {"2026-01-05 21:03:07 ", std::nullopt},
      // Signs are no digits: a negative field is no time of day.
      {"2026-01-05 09:-1:00", std::nullopt},
      {"2026-01-05 09:00:-1", std::nullopt},
      {"2026-01-05 -9:00:00", std::nullopt},
      {"-202-01-05 09:00:00", std::nullopt},
      {"2026--1-05 09:00:00", std::nullopt},
      {"2026-01-+5 09:00:00", std::nullopt},
      {"1/5/2026 9:-1:07", std::nullopt},
      {"1/5/2026 9:03:-7", std::nullopt},
      {"1/5/-202 9:03:07", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateTime::ParseStamp(c.text), c.value) << c.text;
  }
}

TEST(DateTimeTest, TheInvariantStampRoundTripsToTheSecond) {
  // The 789 ms are not written, so the stamp reads back as 4:05:06 sharp.
  const DateTime moment = DateTime::FromFields(2031, 7, 9, 4, 5, 6, 789);
  EXPECT_EQ(DateTime::ParseStamp(moment.ToInvariantString()),
            DateTime::FromFields(2031, 7, 9, 4, 5, 6));
}

}  // namespace

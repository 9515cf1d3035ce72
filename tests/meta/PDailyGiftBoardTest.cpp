/*
 * Checks the daily gift board across restarts of the game. A test opens the board, lets a frame
 * step store the changes, restarts at a chosen time and compares the profile and the mail box with
 * what should have survived. The gift count, the stamp of the last gift and the slot texts live in
 * the profile, while taken gifts arrive as mails. Step has to come before Restart, because a new
 * run knows only what was stored.
 */
#include "meta/PDailyGiftBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PLabRunFixture.h"
#include "platform/DebugLog.h"

namespace {

using E_RESULT = PDailyGiftBoard::E_RESULT;
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

// The daily gift board over saved runs of the game: every check of a later day restarts the game
// at that time on what the runs before it stored.
class PDailyGiftBoardTest : public PLabRunFixture {
 protected:
  // The board is opened, shown and its changes saved by the save cycle.
  void OpenAndSave() {
    PDailyGiftBoard::Open();
    // Showing a slot is what starts its wait, so every slot is shown here and not just the newest.
    for (int pos = 0; pos < static_cast<int>(profile().listDailyGiftStatus.size()); ++pos) {
      PDailyGiftBoard::ShowSlot(pos);
    }
    Step();
  }
  // Opens the board at each of the days 0..days-1 after the start, one restart per day.
  void OpenOnDays(int days) {
    for (int day = 0; day < days; ++day) {
      // The openings lie exactly one day apart, which is just enough for each of them to add a
      // gift.
      Restart(Start().AddDays(day));
      OpenAndSave();
    }
  }
  // The row is dereferenced unchecked, so pos must have a row in the gift table.
  static const PDailyGift& Gift(int pos) { return *PDailyGiftBoard::Row(pos); }
  // Counts by reward type, so mails from other sources don't disturb the result.
  int DailyGiftMails() {
    int mails = 0;
    for (const auto& [seq, mail] : box().dic()) {
      mails += mail.rewardType() == PMailBoxManager::E_DAILY_GIFT ? 1 : 0;
    }
    return mails;
  }
};

TEST_F(PDailyGiftBoardTest, AGiftIsAddedAtTheFirstOpeningAndThenOnlyAFullDayAfterTheLastOne) {
  OpenAndSave();
  ASSERT_EQ(profile().DailyGiftCnt(), 1);
  EXPECT_EQ(profile().StrDailyGift(), Start().ToInvariantString());
  struct Case {
    double after;  // seconds after the first gift
    int count;     // gifts of the cycle after opening then
    platform::DateTime stamp;
  };
  const platform::DateTime second = Start().AddSeconds(kDay);
  // The cases share one save and must stay in rising order. At 86399 seconds the first gift still
  // stands alone, at 86400 the second comes, and at 172799 only 86399 seconds have passed since
  // the second, so the count stays 2.
  for (const Case c :
       {Case{0, 1, Start()}, Case{kDay - 60, 1, Start()}, Case{kDay - 1, 1, Start()},
        Case{kDay, 2, second}, Case{kDay + 1, 2, second}, Case{2 * kDay - 1, 2, second}}) {
    SCOPED_TRACE(c.after);
    Restart(Start().AddSeconds(c.after));
    OpenAndSave();
    EXPECT_EQ(profile().DailyGiftCnt(), c.count);
    EXPECT_EQ(profile().listDailyGiftStatus.size(), static_cast<std::size_t>(c.count));
    EXPECT_EQ(profile().StrDailyGift(), c.stamp.ToInvariantString());
  }
}

TEST_F(PDailyGiftBoardTest, AStampInTheFutureGrantsNothing) {
  // The stamp lies 3600 seconds ahead, so the time since the last gift is negative and counts as
  // less than a day.
  profile().StrDailyGift(Start().AddSeconds(kHour).ToInvariantString());
  PDailyGiftBoard::Open();
  EXPECT_TRUE(profile().listDailyGiftStatus.empty());
}

// The wait runs from the first showing of the slot, not from the grant.
TEST_F(PDailyGiftBoardTest, TheGiftIsFreeOnceItsWaitFromTheFirstShowingIsOverAndIsMailedOnce) {
  // Opened without ShowSlot, so the gift is granted but its wait has not begun. An hour later the
  // first showing must still report the full wait.
  PDailyGiftBoard::Open();
  Step();
  Restart(Start().AddSeconds(kHour));
  // The table holds minutes, the board answers in seconds.
  const int wait = Gift(0).remainTime.value() * 60;
  EXPECT_EQ(PDailyGiftBoard::ShowSlot(0), wait);
  Step();
  clock().Advance(wait - 1.0);
  // Showing the slot again must not restart the wait: one second is left, and Take is refused
  // until that second has passed.
  EXPECT_EQ(PDailyGiftBoard::ShowSlot(0), 1);
  EXPECT_EQ(PDailyGiftBoard::Take(0), E_RESULT::Refused);
  clock().Advance(1.0);
  EXPECT_EQ(PDailyGiftBoard::Take(0), E_RESULT::Done);
  EXPECT_EQ(PDailyGiftBoard::Take(0), E_RESULT::Refused) << "taken once";
  Step();
  Restart(Start().AddSeconds(2 * kHour));
  ASSERT_EQ(box().AlertCount(), 1);
  const PMail& mail = box().dic().begin()->second;
  EXPECT_EQ(mail.rewardType(), PMailBoxManager::E_DAILY_GIFT);
  EXPECT_EQ(mail.itemType(), Gift(0).itemType.value());
  EXPECT_EQ(mail.count(), Gift(0).count.value());
  EXPECT_TRUE(PDailyGiftBoard::Slots()[0].rewarded());
}

TEST_F(PDailyGiftBoardTest, CloversEndTheWaitOnlyWhenTheyPayThePriceAndArePaidOnce) {
  OpenAndSave();
  const int price = Gift(0).clover.value();
  ASSERT_GT(price, 0);
  profile().Clover(price - 1);
  EXPECT_EQ(PDailyGiftBoard::Buy(0), E_RESULT::NotEnough);
  EXPECT_EQ(profile().Clover(), price - 1);
  EXPECT_GT(PDailyGiftBoard::RemainSeconds(0), 0);
  EXPECT_EQ(PDailyGiftBoard::Take(0), E_RESULT::Refused);
  profile().Clover(price);
  EXPECT_EQ(PDailyGiftBoard::Buy(0), E_RESULT::Done);
  EXPECT_EQ(profile().Clover(), 0);
  // The purse is filled again so that the refusal can't come from missing clovers; the balance
  // must then stay untouched.
  profile().Clover(price);
  EXPECT_EQ(PDailyGiftBoard::Buy(0), E_RESULT::Refused) << "the wait is over already";
  EXPECT_EQ(profile().Clover(), price);
  Step();
  // One second is far too short for a wait of whole minutes to end by itself, so the zero below
  // shows that the purchase was stored.
  Restart(Start().AddSeconds(1));
  EXPECT_EQ(PDailyGiftBoard::RemainSeconds(0), 0);
  EXPECT_EQ(PDailyGiftBoard::Take(0), E_RESULT::Done);
}

TEST_F(PDailyGiftBoardTest, TheEighthGiftOpensANewCycleAndTheUntakenGiftsOfTheOldOneAreMailed) {
  OpenOnDays(PDailyGiftBoard::kDays);
  ASSERT_EQ(profile().DailyGiftCnt(), PDailyGiftBoard::kDays);
  // Another day lets the waits of the slots run out, including the one shown last, before two
  // gifts are taken.
  clock().Advance(kDay);
  ASSERT_EQ(PDailyGiftBoard::Take(0), E_RESULT::Done);
  ASSERT_EQ(PDailyGiftBoard::Take(3), E_RESULT::Done);
  Step();
  Restart(Start().AddDays(PDailyGiftBoard::kDays));
  OpenAndSave();
  EXPECT_EQ(profile().DailyGiftCnt(), 1);
  ASSERT_EQ(profile().listDailyGiftStatus.size(), 1u);
  EXPECT_FALSE(PDailyGiftBoard::Slots()[0].rewarded());
  // Gifts 0 and 3 were mailed when taken and the other five at the reset, 2 + 5 = 7; a taken gift
  // mailed again would raise the sum.
  EXPECT_EQ(DailyGiftMails(), PDailyGiftBoard::kDays) << "two taken and five mailed at the reset";
}

TEST_F(PDailyGiftBoardTest, ARestartKeepsTheBoard) {
  OpenOnDays(3);
  profile().Clover(Gift(2).clover.value());
  ASSERT_EQ(PDailyGiftBoard::Buy(2), E_RESULT::Done);
  ASSERT_EQ(PDailyGiftBoard::Take(2), E_RESULT::Done);
  Step();
  const std::vector<std::string> before = profile().listDailyGiftStatus;
  const std::string stamp = profile().StrDailyGift();
  // Only an hour after the third gift, so no fourth is due. OpenAndSave shows all slots again, and
  // the equal texts prove that this leaves their stored times alone.
  Restart(Start().AddDays(2).AddSeconds(kHour));
  OpenAndSave();
  EXPECT_EQ(profile().listDailyGiftStatus, before);
  EXPECT_EQ(profile().StrDailyGift(), stamp);
  EXPECT_EQ(profile().DailyGiftCnt(), 3);
}

TEST_F(PDailyGiftBoardTest, StoredTextsThatDoNotParseFallBackToSoundSlots) {
  struct Case {
    const char* slot;
    int row;
    bool takenOnce;  // the free button takes it at once
  };
  // A slot text has three fields split by &: taken, end of the wait, row. An empty end means the
  // wait never began, so the gift can't be taken; an unreadable end counts as over. Row 999 is
  // read as it stands but yields no gift, and a text with one or four fields gives row -1.
  for (const Case c : {Case{"False&&0", 0, false}, Case{"False&9/99/x 25:00&1", 1, true},
                       Case{"False&2026-01-01 09:00:00&999", 999, false}, Case{"broken", -1, false},
                       Case{"True&&0&extra", -1, false}}) {
    SCOPED_TRACE(c.slot);
    profile().listDailyGiftStatus = {c.slot};
    platform::DebugLogCapture log;
    EXPECT_EQ(PDailyGiftBoard::Slots()[0].csvSeq(), c.row);
    EXPECT_EQ(PDailyGiftBoard::Take(0) == E_RESULT::Done, c.takenOnce);
    // Take runs first, so in the second case Buy meets a gift that is already taken.
    EXPECT_EQ(PDailyGiftBoard::Buy(0), E_RESULT::Refused);
  }
  profile().StrDailyGift("not a time");
  // This call does more than answer: it also replaces the unreadable stamp with the present time,
  // which the next line checks.
  EXPECT_TRUE(PDailyGiftBoard::IsDailyReward());
  EXPECT_EQ(profile().StrDailyGift(), Start().ToInvariantString());
}

TEST_F(PDailyGiftBoardTest, ASlotRecordReadsBackAsItWasWritten) {
  PDailyGiftStatus status;
  status.csvSeq(3);
  EXPECT_EQ(PDailyGiftStatus::Value2String(status), "False&&3");
  status.rewarded(true);
  status.expireTime("2026-01-01 09:30:00");
  const PDailyGiftStatus back =
      PDailyGiftStatus::String2Value(PDailyGiftStatus::Value2String(status));
  EXPECT_TRUE(back.rewarded());
  EXPECT_EQ(back.expireTime(), "2026-01-01 09:30:00");
  EXPECT_EQ(back.csvSeq(), 3);
  // With three fields present each falls back on its own: an unknown flag reads as false and a bad
  // number as 0, not as the -1 of a wrong field count.
  const PDailyGiftStatus odd = PDailyGiftStatus::String2Value("yes&x&abc");
  EXPECT_FALSE(odd.rewarded());
  EXPECT_EQ(odd.csvSeq(), 0);
}

TEST_F(PDailyGiftBoardTest, TheCountdownCountsThePartsOfTheSpanDown) {
  EXPECT_EQ(PDailyGiftBoard::NextRewardText(), "");
  profile().StrDailyGift(Start().ToInvariantString());
  const std::string text = engine().localization().Get("DG_remaintime");
  struct Case {
    double after;
    const char* shown;
  };
  // Each part is subtracted by itself, hours from 23, minutes from 59 and seconds from 60, without
  // carry or padding. After 2:15:00 that gives 21, 44 and 60; after 27 hours and 59 seconds the
  // whole day drops out and 3:00:59 gives 20, 59 and 1.
  for (const Case c : {Case{2 * kHour + 15 * 60, "21:44:60"}, Case{1, "23:59:59"},
                       Case{kDay + 3 * kHour + 59, "20:59:1"}}) {
    SCOPED_TRACE(c.shown);
    clock().Set(Start().AddSeconds(c.after));
    EXPECT_EQ(PDailyGiftBoard::NextRewardText(), text + c.shown);
  }
}

}  // namespace

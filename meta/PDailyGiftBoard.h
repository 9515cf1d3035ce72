#pragma once

#include <string>
#include <vector>

#include "data/PDailyGift.h"
#include "meta/PDailyGiftStatus.h"
#include "platform/GameRandom.h"

// The rules of the daily gift board, on the slots the profile keeps: at most one gift a full day
// (24 hours after the one before), granted when the board is opened, into the next of seven
// slots; a gift waits its row's minutes from when it is first shown, then is taken for free, or
// before that for its row's clovers; a taken gift is mailed. The eighth gift opens a new cycle,
// and the gifts of the old one not taken yet are mailed first.
class PDailyGiftBoard {
 public:
  PDailyGiftBoard() = delete;

  static constexpr int kDays = 7;
  enum class E_RESULT { Done, NotEnough, Refused };

  // The day rule: true, with the stamp moved to now, when no gift was granted yet, the stamp
  // cannot be read, or a full day has passed since it.
  static bool IsDailyReward();
  // Draws the gift into the next slot; the eighth opens a new cycle.
  static void AddReward();
  // Opening the board: the gift of the day when it is due.
  static void Open();

  // The slots that hold a gift, in slot order.
  static std::vector<PDailyGiftStatus> Slots();
  // The table row of a slot; none for a slot outside the list or whose row the table lacks.
  static const PDailyGift* Row(int pos);
  // The seconds left on the slot's wait, which starts when the slot is first shown (in memory
  // until the profile is saved for another reason). An end that cannot be read has passed.
  static int ShowSlot(int pos);
  static int RemainSeconds(int pos);

  // The clover button: ends the wait at once for the row's price.
  static E_RESULT Buy(int pos);
  // The free button, once the wait is over: the gift goes to the mail box.
  static E_RESULT Take(int pos);

  // The countdown to the next gift: the text of "DG_remaintime" then hours:minutes:seconds as
  // 23, 59 and 60 less the parts of the time since the stamp; empty before the first gift.
  static std::string NextRewardText();

  // For its lifetime the protected values read and written are masked with the board's own
  // draws: the board reads its slots on every step while it is shown, and that must never shift
  // the play's draws.
  [[nodiscard]] static platform::ScopedGameRandom Masking();

 private:
  static void Store(int pos, const PDailyGiftStatus& status);
  static void MailUntaken();
};

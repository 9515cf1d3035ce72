/*
 * Hands out daily gifts, each with a wait that the player sits out or buys off. Open adds a slot
 * when the last stamp is a day old, ShowSlot starts that slot's wait, Buy ends the wait for
 * clovers, and Take posts the gift to the mail box. The slots live as texts in the user's list, so
 * a change decodes one into a copy, edits the copy and writes it back with Store.
 */
#include "meta/PDailyGiftBoard.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "data/PCsvManager.h"
#include "data/PUserManager.h"
#include "framework/PRemainTime.h"
#include "meta/PMailBoxManager.h"
#include "platform/DateTime.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/RandomSource.h"

namespace {

constexpr double kDaySeconds = 86400;

platform::DateTime Now() {
  return platform::Engine::Current().clock().Now();
}

bool IsSlot(int pos, std::size_t count) {
  return pos >= 0 && static_cast<std::size_t>(pos) < count;
}

// The end of a slot's wait; an end not set yet, or one that cannot be read, has passed.
PRemainTime WaitOf(const PDailyGiftStatus& status) {
  PRemainTime wait;
  // An empty end is normal before a slot is first shown, so only a text that is there but cannot
  // be read is logged.
  if (!wait.Attach(status.expireTime()) && !status.expireTime().empty()) {
    platform::DebugLog::Warning("A daily gift's wait end cannot be read; the wait is over: " +
                                status.expireTime());
  }
  return wait;
}

}  // namespace

// Reading or writing protected values draws masks from the game's random source; while the
// returned guard lives, those draws come from a separate source. Callers must keep the guard in a
// local variable, since the redirection ends with it.
platform::ScopedGameRandom PDailyGiftBoard::Masking() {
  static platform::RandomSource maskRandom;
  return platform::ScopedGameRandom(maskRandom);
}

// Not a plain query: when a gift is due it also stamps the present time, so a second call right
// after the first returns false.
bool PDailyGiftBoard::IsDailyReward() {
  const auto masking = Masking();
  PUserManager& user = PUserManager::Inst();
  const std::string stamp = user.StrDailyGift();
  if (!stamp.empty()) {
    const std::optional<platform::DateTime> last = platform::DateTime::ParseStamp(stamp);
    if (last && Now().SecondsSince(*last) < kDaySeconds) {
      return false;
    }
    if (!last) {
      platform::DebugLog::Warning("The daily gift stamp cannot be read; a gift is due: " + stamp);
    }
  }
  user.StrDailyGift(Now().ToInvariantString());
  user.changed = true;
  return true;
}

void PDailyGiftBoard::AddReward() {
  // Drawn before Masking takes effect, so the choice of the gift comes from the game's own random
  // source.
  const PDailyGift* row = PCsvManager::Inst().csvDailyGift().GetRandom();
  if (row == nullptr) {
    platform::DebugLog::Error("PUIPopupDailyGift null == csv");
    return;
  }
  const auto masking = Masking();
  PUserManager& user = PUserManager::Inst();
  user.DailyGiftCnt(user.DailyGiftCnt() + 1);
  if (user.DailyGiftCnt() > kDays) {
    // The gift after the last day starts a new board. The untaken gifts must be mailed before the
    // clear, because MailUntaken reads them from the same list.
    MailUntaken();
    user.listDailyGiftStatus.clear();
    user.DailyGiftCnt(1);
  }
  PDailyGiftStatus status;
  status.csvSeq(row->seq.value());
  user.listDailyGiftStatus.push_back(PDailyGiftStatus::Value2String(status));
  user.changed = true;
}

void PDailyGiftBoard::MailUntaken() {
  const std::vector<PDailyGiftStatus> slots = Slots();
  for (int pos = 0; pos < static_cast<int>(slots.size()); ++pos) {
    const PDailyGift* row = Row(pos);
    if (row != nullptr && !slots[static_cast<std::size_t>(pos)].rewarded()) {
      PMailBoxManager::Inst().Add(PMailBoxManager::E_DAILY_GIFT, row->itemType.value(),
                                  row->count.value(), 0);
    }
  }
}

void PDailyGiftBoard::Open() {
  if (IsDailyReward()) {
    AddReward();
  }
}

std::vector<PDailyGiftStatus> PDailyGiftBoard::Slots() {
  const auto masking = Masking();
  std::vector<PDailyGiftStatus> slots;
  PDailyGiftStatus::String2Value(slots, PUserManager::Inst().listDailyGiftStatus);
  return slots;
}

const PDailyGift* PDailyGiftBoard::Row(int pos) {
  const auto masking = Masking();
  const std::vector<std::string>& texts = PUserManager::Inst().listDailyGiftStatus;
  if (!IsSlot(pos, texts.size())) {
    return nullptr;
  }
  const int seq = PDailyGiftStatus::String2Value(texts[static_cast<std::size_t>(pos)]).csvSeq();
  return PCsvManager::Inst().csvDailyGift().Get(seq);
}

// Does not check the position or redirect the masks: callers first make sure that Row finds the
// slot, and hold a Masking guard.
void PDailyGiftBoard::Store(int pos, const PDailyGiftStatus& status) {
  PUserManager& user = PUserManager::Inst();
  user.listDailyGiftStatus[static_cast<std::size_t>(pos)] = PDailyGiftStatus::Value2String(status);
}

int PDailyGiftBoard::ShowSlot(int pos) {
  const auto masking = Masking();
  const PDailyGift* row = Row(pos);
  if (row == nullptr) {
    return 0;
  }
  PDailyGiftStatus status = Slots()[static_cast<std::size_t>(pos)];
  if (status.expireTime().empty()) {
    PRemainTime wait;
    wait.Reset(0, row->remainTime.value(), 0);
    status.expireTime(wait.ToString());
    // Written back before the return, because RemainSeconds reads the wait from the list and not
    // from this copy.
    Store(pos, status);
  }
  return RemainSeconds(pos);
}

int PDailyGiftBoard::RemainSeconds(int pos) {
  const auto masking = Masking();
  const std::vector<std::string>& texts = PUserManager::Inst().listDailyGiftStatus;
  if (!IsSlot(pos, texts.size())) {
    return 0;
  }
  return WaitOf(PDailyGiftStatus::String2Value(texts[static_cast<std::size_t>(pos)]))
      .GetRemainSeconds();
}

PDailyGiftBoard::E_RESULT PDailyGiftBoard::Buy(int pos) {
  const auto masking = Masking();
  const PDailyGift* row = Row(pos);
  if (row == nullptr) {
    return E_RESULT::Refused;
  }
  PDailyGiftStatus status = Slots()[static_cast<std::size_t>(pos)];
  // A remainder of 0 covers both a wait that is over and one that has not started: neither leaves
  // anything to buy off.
  if (status.rewarded() || RemainSeconds(pos) == 0) {
    return E_RESULT::Refused;
  }
  PUserManager& user = PUserManager::Inst();
  if (user.Clover() < row->clover.value()) {
    return E_RESULT::NotEnough;
  }
  user.Clover(user.Clover() - row->clover.value());
  // Buying only moves the end of the wait to now; the gift itself still has to be collected with
  // Take.
  status.expireTime(Now().ToInvariantString());
  Store(pos, status);
  user.changed = true;
  return E_RESULT::Done;
}

PDailyGiftBoard::E_RESULT PDailyGiftBoard::Take(int pos) {
  const auto masking = Masking();
  const PDailyGift* row = Row(pos);
  if (row == nullptr) {
    return E_RESULT::Refused;
  }
  PDailyGiftStatus status = Slots()[static_cast<std::size_t>(pos)];
  // The empty end needs its own test: RemainSeconds gives 0 for it, so a slot that was never shown
  // would otherwise count as waited out.
  if (status.rewarded() || status.expireTime().empty() || RemainSeconds(pos) > 0) {
    return E_RESULT::Refused;
  }
  status.rewarded(true);
  PMailBoxManager::Inst().Add(PMailBoxManager::E_DAILY_GIFT, row->itemType.value(),
                              row->count.value(), 0);
  Store(pos, status);
  PUserManager::Inst().changed = true;
  return E_RESULT::Done;
}

std::string PDailyGiftBoard::NextRewardText() {
  const auto masking = Masking();
  const std::string stamp = PUserManager::Inst().StrDailyGift();
  const std::optional<platform::DateTime> last = platform::DateTime::ParseStamp(stamp);
  if (!last) {
    return {};
  }
  // The parts of the span, each counted toward zero as the span is.
  const std::int64_t span = (Now().milliseconds() - last->milliseconds()) / 1000;
  // The parts are taken from 23, 59 and 60, which together make one day. After 1 h 1 min 1 s the
  // span is 3661, the parts are 1, 1 and 1, and the text ends in 22:58:59.
  const std::int64_t hours = span / 3600 % 24;
  const std::int64_t minutes = span / 60 % 60;
  const std::int64_t seconds = span % 60;
  return platform::Engine::Current().localization().Get("DG_remaintime") +
         std::to_string(23 - hours) + ":" + std::to_string(59 - minutes) + ":" +
         std::to_string(60 - seconds);
}

/*
 * Moves the laboratory's nodes through their states: a closed node opens into production, an
 * expired countdown is drawn into success or failure, and collecting or retrying starts production
 * again. The record list and the timer list run in parallel, one index per node, and a timer's
 * expiry text is copied into its record for storage. Player actions check the state through IsIn,
 * settle price or product, then go through SetStatus, which raises the flag that Save looks at.
 * Notice ids are stored apart from the node records, under keys of their own.
 */
#include "meta/PLabManager.h"

#include <algorithm>

#include "data/PCsvManager.h"
#include "data/PItemManager.h"
#include "data/PUserManager.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/GText.h"
#include "framework/GVBNotificationManager.h"
#include "meta/PMailBoxManager.h"
#include "meta/PQuestManager.h"
#include "platform/DebugLog.h"
#include "platform/GameRandom.h"
#include "puzzle/PLevelProgress.h"

namespace {

constexpr std::string_view kWhat = "laboratory";
// The node number is appended, giving LapNotification0 for the first node. Stored ids are found
// only under this exact spelling, so changing it would lose track of notices already scheduled.
constexpr std::string_view kKeyNotification = "LapNotification";

}  // namespace

// IsNode measures against the record list, so until the lists get their size here every node
// number counts as outside. Load relies on the timer list already having its full length.
void PLabManager::OnCreate() {
  const auto masking = Masking();
  m_cvOpenPopup.emplace(false);
  m_listStatus.resize(kNodeCount);
  m_listTimer.resize(kNodeCount);
}

const PLab* PLabManager::Row(int n) {
  return PCsvManager::Inst().csvLab().Get(n);
}

// The fallback of -1 lies below every row level from 0 up, so without a progress store such nodes
// do not open by level.
int PLabManager::PlayerLevel() {
  const PLevelProgress* progress = PLevelProgress::Find();
  return progress != nullptr ? progress->GetStageID(progress->nowStageIndex()) : -1;
}

PLabStatus* PLabManager::Get(int n) {
  return IsNode(n) ? &m_listStatus[static_cast<std::size_t>(n)] : nullptr;
}

// The actions and the expiry draw depend on the row test here: once it passes they dereference
// Row(n) without testing again.
bool PLabManager::IsIn(int n, PLabStatus::E_TYPE type) const {
  return IsNode(n) && m_listStatus[static_cast<std::size_t>(n)].type() == type && Row(n) != nullptr;
}

int PLabManager::GetBadgeCount() const {
  const auto masking = Masking();
  return static_cast<int>(
      std::ranges::count_if(m_listStatus, [](const PLabStatus& status) { return status.isEnd(); }));
}

int PLabManager::IsNewNode() {
  const auto masking = Masking();
  const int level = PlayerLevel();
  int opened = 0;
  for (int n = 0; n < kNodeCount; ++n) {
    const PLab* row = Row(n);
    PLabStatus& status = m_listStatus[static_cast<std::size_t>(n)];
    // Reaching the row's level exactly is enough: at player level 10 a closed node with row level
    // 10 opens and one with 11 waits.
    if (row == nullptr || level < row->lv.value() || !status.isLock() || status.isNew()) {
      continue;
    }
    // The state is set directly because SetStatus would also schedule a notice.
    status.type(PLabStatus::PENDING);
    status.isNew(true);
    ResetTime(n);
    // Stored with the next save, so that a restart does not open the node again.
    changed = true;
    ++opened;
  }
  return opened;
}

void PLabManager::ClearNewNode() {
  const auto masking = Masking();
  const int level = PlayerLevel();
  for (int n = 0; n < kNodeCount; ++n) {
    const PLab* row = Row(n);
    if (row != nullptr && row->lv.value() <= level) {
      m_listStatus[static_cast<std::size_t>(n)].isNew(false);
    }
  }
}

int PLabManager::GetRemainSeconds(int n) const {
  return IsNode(n) ? m_listTimer[static_cast<std::size_t>(n)].GetRemainSeconds() : 0;
}

void PLabManager::ResetTime(int n) {
  const PLab* row = Row(n);
  if (!IsNode(n) || row == nullptr) {
    return;
  }
  PRemainTime& timer = m_listTimer[static_cast<std::size_t>(n)];
  timer.Reset(0, row->min.value(), 0);
  m_listStatus[static_cast<std::size_t>(n)].expireTime(timer.ToString());
}

// The order matters: the countdown restarts before the notice is added, because the notice takes
// its delay from GetRemainSeconds. The previous state is not looked at, so a second call with
// FINISH would count the job twice; the callers here test the state first.
void PLabManager::SetStatus(int n, PLabStatus::E_TYPE type, bool resetTime) {
  if (!IsNode(n)) {
    return;
  }
  if (type == PLabStatus::FINISH) {
    PUserManager& user = PUserManager::Inst();
    user.labComplteCnt(user.labComplteCnt() + 1);
    _RemoveNotification(n);
  }
  m_listStatus[static_cast<std::size_t>(n)].type(type);
  if (resetTime) {
    ResetTime(n);
  }
  if (type == PLabStatus::PENDING) {
    _AddNotification(n, GetRemainSeconds(n));
  }
  changed = true;
}

void PLabManager::FixedUpdate() {
  DrawExpired();
}

void PLabManager::DrawExpired() {
  // Taken before the masking scope begins, so that the outcome is drawn from the game's source
  // while the protected values are masked from the laboratory's own.
  platform::RandomSource& game = platform::GameRandom();
  const auto masking = Masking();
  for (int n = 0; n < kNodeCount; ++n) {
    if (!IsIn(n, PLabStatus::PENDING) || GetRemainSeconds(n) > 0) {
      continue;
    }
    const float r = game.Range(0.0f, 100.0f);
    // The ratio is a percentage: with 70, a draw of 70 or less succeeds and 70.5 fails. Either
    // result leaves PENDING, so the next step does not draw the same run again.
    SetStatus(n, r <= Row(n)->ratio.value() ? PLabStatus::FINISH : PLabStatus::FAIL, false);
  }
}

PLabManager::E_RESULT PLabManager::UnlockByBerry(int n) {
  if (!IsIn(n, PLabStatus::LOCK)) {
    return E_RESULT::Refused;
  }
  PUserManager& user = PUserManager::Inst();
  // A balance equal to the price is enough, and testing before paying keeps it from going below
  // zero.
  if (user.Berry() < PConfig::LAB_UNLOCK_BERRY) {
    return E_RESULT::NotEnough;
  }
  user.Berry(user.Berry() - PConfig::LAB_UNLOCK_BERRY);
  SetStatus(n, PLabStatus::PENDING, true);
  return E_RESULT::Done;
}

PLabManager::E_RESULT PLabManager::FinishByClover(int n) {
  if (!IsIn(n, PLabStatus::PENDING)) {
    return E_RESULT::Refused;
  }
  PUserManager& user = PUserManager::Inst();
  const int price = Row(n)->clover.value();
  if (user.Clover() < price) {
    return E_RESULT::NotEnough;
  }
  user.Clover(user.Clover() - price);
  // FINISH takes the node out of the expiry draw and cancels the notice still set for the original
  // end.
  SetStatus(n, PLabStatus::FINISH, false);
  return E_RESULT::Done;
}

PLabManager::E_RESULT PLabManager::Receive(int n) {
  if (!IsIn(n, PLabStatus::FINISH)) {
    return E_RESULT::Refused;
  }
  PQuestManager::Inst().AddCount("Contents", "Lab", 1);
  const PLab& row = *Row(n);
  const std::string product = row.templateName.value();
  PMailBoxManager::Inst().Add(PMailBoxManager::E_LAB, PItemManager::GetTypeByPrefabName(product),
                              row.count.value(), 0);
  PUserManager& user = PUserManager::Inst();
  const int slot = PItemManager::GetIndexByPrefabName(product);
  user.SetCountPerItemMadeAtLab(slot, user.GetCountPerItemMadeAtLab(slot) + 1);
  user.Save(false);
  // Leaving FINISH makes a repeated call stop at the state test above. The restart also sets a
  // fresh countdown and schedules its notice.
  SetStatus(n, PLabStatus::PENDING, true);
  return E_RESULT::Done;
}

PLabManager::E_RESULT PLabManager::Retry(int n) {
  if (!IsIn(n, PLabStatus::FAIL)) {
    return E_RESULT::Refused;
  }
  SetStatus(n, PLabStatus::PENDING, true);
  return E_RESULT::Done;
}

void PLabManager::Notification() {
  for (int n = 0; n < kNodeCount; ++n) {
    if (m_listStatus[static_cast<std::size_t>(n)].type() == PLabStatus::PENDING) {
      _AddNotification(n, GetRemainSeconds(n));
    }
  }
}

std::string PLabManager::_GetPlayerPrefsID(int idx) {
  return std::string(kKeyNotification) + std::to_string(idx);
}

void PLabManager::_AddNotification(int idx, int fireAfterSec) {
  if (!PUserManager::Inst().push()) {
    return;
  }
  const std::string id = GVBNotificationManager::Inst().Add(
      "", "", GText::LocalText("LabManager_notice"), GText::LocalText("LabManager_done"),
      GText::LocalText("LabManager_get"), "", fireAfterSec);
  // Stored and flushed at once, without waiting for Save, so that _RemoveNotification can find the
  // id even after a restart.
  GCryptPlayerPrefs::SetString(_GetPlayerPrefsID(idx), id);
  GCryptPlayerPrefs::Save();
  const platform::DateTime fire =
      platform::Engine::Current().clock().Now().AddSeconds(static_cast<double>(fireAfterSec));
  platform::DebugLog::Info("PLabManager::_AddNotification=" + std::to_string(idx) +
                           " time=" + fire.ToInvariantString());
}

void PLabManager::_RemoveNotification(int idx) {
  const std::string id = GCryptPlayerPrefs::GetString(_GetPlayerPrefsID(idx), "");
  if (!id.empty()) {
    GVBNotificationManager::Inst().Remove(id);
  }
  platform::DebugLog::Info("PLabManager::_RemoveNotification=" + std::to_string(idx));
}

void PLabManager::String2Value(std::vector<PLabStatus>& dst, const std::vector<std::string>& src) {
  dst.clear();
  for (const std::string& text : src) {
    std::optional<PLabStatus> status = PLabStatus::_String2Value(text);
    if (!status) {
      platform::DebugLog::Warning("laboratory: the stored node " + std::to_string(dst.size()) +
                                  " cannot be read and is closed");
    }
    // An unreadable text still takes a place, because the position is the node number: skipping
    // text 2 would turn node 3 into node 2.
    dst.push_back(status.value_or(PLabStatus()));
  }
}

void PLabManager::Load(bool cloud) {
  if (cloud) {
    // Cloud saves are switched off: there is nothing to read, and the laboratory stays as it is.
    return;
  }
  const auto masking = Masking();
  isOpenPopup(GCryptPlayerPrefs::GetBool(kKeyIsOpenPopup, false));
  String2Value(m_listStatus, PRecordText::Texts(GCryptPlayerPrefs::GetList(kKeyListStatus), kWhat));
  if (m_listStatus.size() > static_cast<std::size_t>(kNodeCount)) {
    platform::DebugLog::Warning("laboratory: stored nodes past the ninth are dropped");
  }
  // Missing records are filled up with default closed nodes, so an empty stored list gives a
  // laboratory with every node closed.
  m_listStatus.resize(kNodeCount);
  for (int n = 0; n < kNodeCount; ++n) {
    m_listTimer[static_cast<std::size_t>(n)].Attach(
        m_listStatus[static_cast<std::size_t>(n)].expireTime());
  }
  changed = false;
}

bool PLabManager::Save(bool cloud) {
  if (cloud) {
    return true;  // cloud saves are switched off: nothing is sent
  }
  if (!changed) {
    return false;
  }
  const auto masking = Masking();
  GCryptPlayerPrefs::SetBool(kKeyIsOpenPopup, isOpenPopup());
  for (int n = 0; n < kNodeCount; ++n) {
    // The timer holds the running countdown, so its expiry text is copied into the record again
    // before the records are written.
    m_listStatus[static_cast<std::size_t>(n)].expireTime(
        m_listTimer[static_cast<std::size_t>(n)].ToString());
  }
  GCryptPlayerPrefs::SetList(kKeyListStatus,
                             PRecordText::ToList(m_listStatus, PLabStatus::_Value2String));
  changed = false;
  return true;
}

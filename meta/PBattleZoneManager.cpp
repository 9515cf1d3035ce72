/*
 * Runs the battle zone's timed battles, from the payment to the collected reward. Fight takes the
 * clovers and StartBattle lays out the events; FixedUpdate then fires those that are due, which
 * lowers the activity or adds a result, and closes the battle once its time is up. Two clocks work
 * side by side: startTime gives the seconds passed, which the events are compared with, and timer
 * gives the time left. Changes to the saved state raise the changed flag, without which Save
 * writes nothing.
 */
#include "meta/PBattleZoneManager.h"

#include <algorithm>

#include "data/PCsvManager.h"
#include "data/PUserManager.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/GText.h"
#include "framework/GVBNotificationManager.h"
#include "meta/PMailBoxManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/GameRandom.h"

namespace {

// The value kept inside 0..max; one debug line when a stored value was out of it.
int Clamped(int value, int max, std::string_view what) {
  const int kept = std::clamp(value, 0, max);
  if (kept != value) {
    platform::DebugLog::Warning("battle zone: the stored " + std::string(what) + " " +
                                std::to_string(value) + " is read as " + std::to_string(kept));
  }
  return kept;
}

}  // namespace

void PBattleZoneManager::activity(int value) {
  const int kept = std::clamp(value, 0, kMaxActivity);
  if (kept != activity()) {
    m_cvActivity.value(kept);
    changed = true;
  }
}

void PBattleZoneManager::IsPlay(bool value) {
  if (value != IsPlay()) {
    m_cvPlay.value(value);
    // The clear copy moves together with the protected flag, here and in Load, because FixedUpdate
    // looks only at the copy: a battle whose copy stayed false would never advance.
    m_IsRunning = value;
    changed = true;
  }
}

void PBattleZoneManager::isOpenPopup(bool value) {
  if (value != isOpenPopup()) {
    m_cvOpenPopup.value(value);
    changed = true;
  }
}

void PBattleZoneManager::facebookCount(int value) {
  if (value != facebookCount()) {
    m_cvFacebookCount.value(value);
    changed = true;
  }
}

bool PBattleZoneManager::Pay(int clovers) {
  PUserManager& user = PUserManager::Inst();
  if (user.Clover() < clovers) {
    return false;
  }
  user.Clover(user.Clover() - clovers);
  return true;
}

PBattleZoneManager::E_PAY PBattleZoneManager::Fight() {
  if (IsPlay()) {
    return E_PAY::Refused;
  }
  // The running check comes before the payment: StartBattle returns at once while a battle runs,
  // so clovers paid then would buy nothing.
  if (!Pay(PConfig::BATTLEZONE_START_BY_CLOVER)) {
    return E_PAY::NotEnough;
  }
  StartBattle();
  return E_PAY::Paid;
}

PBattleZoneManager::E_PAY PBattleZoneManager::RaiseActivity() {
  // Full activity has to be refused before paying, because the setter would clamp the extra level
  // away after the clovers were taken.
  if (!IsPlay() || activity() >= kMaxActivity) {
    return E_PAY::Refused;
  }
  if (!Pay(PConfig::BATTLEZONE_ACITIVTY_INC_BY_CLOVER)) {
    return E_PAY::NotEnough;
  }
  activity(activity() + 1);
  return E_PAY::Paid;
}

void PBattleZoneManager::StartBattle() {
  if (IsPlay()) {
    return;
  }
  IsPlay(true);
  m_listEvent.clear();
  activity(kMaxActivity);
  // The invitations are read here and set back to zero by EndOfPlay, so they are used up by one
  // battle. With 2 of them it lasts 2 * 300 + 1200 = 1800 s.
  const int addSec =
      facebookCount() * PConfig::BATTLEZONE_TIME_ADD_BY_INVITE + PConfig::BATTLEZONE_TIME;
  timer.Reset(0, 0, addSec);
  startTime.Reset(0, 0, 0);
  platform::DebugLog::Info("BZ endTime=" + std::to_string(addSec));
  _AddNotification(timer.GetRemainSeconds());
  // The drops are listed before the results, and that order decides ties. In a battle of 1200 s
  // the drops fall due at 240, 480 and so on to 1200, the results at 150, 300 and so on to 1200;
  // without purchases the fifth drop takes the activity to 0 just before the eighth result is
  // drawn.
  for (int k = 1; k <= addSec / PConfig::BATTLEZONE_ACTIVITY_DEC; ++k) {
    m_listEvent.emplace_back().SetActivity(PConfig::BATTLEZONE_ACTIVITY_DEC * k);
  }
  for (int k = 1; k <= addSec / PConfig::BATTLEZONE_BATTLE_TIME; ++k) {
    m_listEvent.emplace_back().SetResult(PConfig::BATTLEZONE_BATTLE_TIME * k);
  }
  changed = true;
}

std::string PBattleZoneManager::GetRemainBattleTime() const {
  return IsPlay() ? timer.ToFormatString(false, true, true) : "00:00";
}

int PBattleZoneManager::GetNewCount() const {
  return static_cast<int>(std::ranges::count_if(
      m_listStatus, [](const PBattleZoneStatus& status) { return status.isNew(); }));
}

void PBattleZoneManager::HideNew() {
  for (PBattleZoneStatus& status : m_listStatus) {
    status.isNew(false);
  }
  changed = true;
}

const PBattleZoneStatus* PBattleZoneManager::GetStatus(int nSeq) const {
  return nSeq >= 0 && nSeq < GetStatusCount() ? &m_listStatus[static_cast<std::size_t>(nSeq)]
                                              : nullptr;
}

void PBattleZoneManager::RemoveStatus(int nSeq) {
  if (GetStatus(nSeq) == nullptr) {
    platform::DebugLog::Warning("battle zone: no result " + std::to_string(nSeq) + " to remove");
    return;
  }
  // Later results move down by one: after removing 0 the former 1 is the new 0, so positions and
  // pointers obtained earlier no longer hold.
  m_listStatus.erase(m_listStatus.begin() + nSeq);
  changed = true;
}

bool PBattleZoneManager::ReceiveWin(int nSeq) {
  const PBattleZoneStatus* status = GetStatus(nSeq);
  if (status == nullptr || !status->isWin()) {
    return false;
  }
  // Posted before the removal, because status points into the list and the erase would invalidate
  // it.
  PMailBoxManager::Inst().Add(PMailBoxManager::E_BATTLEZONE, status->type(), status->count(), 0);
  RemoveStatus(nSeq);
  return true;
}

bool PBattleZoneManager::isWin() const {
  const int r = platform::GameRandom().Range(0, 100);
  // The activity is the index into the rate table, which therefore needs an entry for each level
  // from 0 to kMaxActivity; the clamping in the setter and in Load keeps the index in that range.
  return r <= PConfig::BATTLEZONE_ACTIVITY_RATE[static_cast<std::size_t>(activity())];
}

void PBattleZoneManager::AddBattleResult() {
  PBattleZoneStatus status;
  status.isNew(true);
  status.isWin(isWin());
  PCsvManager& tables = PCsvManager::Inst();
  status.csvMsgSeq(tables.csvBattlezoneMsg().GetRandomMsgSeq(status.isWin()));
  if (status.isWin()) {
    if (const PBattleZone* reward = tables.csvBattlezone().GetRandom()) {
      status.type(reward->type.value());
      status.count(reward->count.value());
    } else {
      platform::DebugLog::Error("battle zone: the reward table has no row; the win has no reward");
    }
  }
  m_listStatus.push_back(std::move(status));
  changed = true;
}

// Leaves m_listEvent alone: FixedUpdate empties it before calling this, and StartBattle empties it
// again.
void PBattleZoneManager::EndOfPlay() {
  IsPlay(false);
  facebookCount(0);
  activity(kMaxActivity);
  _RemoveNotification();
  platform::DebugLog::Info("BZ EndOfPlay");
}

void PBattleZoneManager::Fire(const PEventTime& event) {
  switch (event.type()) {
    case PEventTime::E_ACTIVITY_DEC:
      // At activity 0 this passes -1, which the setter brings back to 0.
      activity(activity() - 1);
      break;
    case PEventTime::E_RESULT:
      AddBattleResult();
      break;
    default:
      platform::DebugLog::Warning("battle zone: the event " + event.ToString() + " does nothing");
      break;
  }
}

void PBattleZoneManager::FixedUpdate() {
  if (!m_IsRunning) {
    return;
  }
  const int elapsed = startTime.GetPastSeconds();
  for (auto it = m_listEvent.begin(); it != m_listEvent.end();) {
    if (elapsed < it->afterSec()) {
      ++it;
      continue;
    }
    // Copied before the erase, which destroys the element.
    const PEventTime due = *it;
    it = m_listEvent.erase(it);
    Fire(due);
    changed = true;
  }
  // Expiry is checked after the events because it empties the list: a result that falls due in the
  // same step as the end is still drawn.
  if (timer.IsExpired()) {
    m_listEvent.clear();
    EndOfPlay();
    platform::DebugLog::Info("BZ the battle is over");
    changed = true;
  }
}

void PBattleZoneManager::Notification() {
  if (IsPlay()) {
    _AddNotification(timer.GetRemainSeconds());
  }
}

void PBattleZoneManager::_AddNotification(int fireAfterSec) {
  if (!PUserManager::Inst().push()) {
    return;
  }
  // One end-of-battle notice at a time.
  _RemoveNotification();
  const std::string id = GVBNotificationManager::Inst().Add(
      "", "", GText::LocalText("BattleManager_result"), GText::LocalText("BattleManager_notice"),
      GText::LocalText("BattleManager_check"), "", fireAfterSec);
  // The id is stored at once, so that _RemoveNotification can still find the notice after the game
  // has been restarted.
  GCryptPlayerPrefs::SetString(_GetPlayerPrefsID(), id);
  GCryptPlayerPrefs::Save();
  const platform::DateTime fire =
      platform::Engine::Current().clock().Now().AddSeconds(static_cast<double>(fireAfterSec));
  platform::DebugLog::Info("PBattleZoneManager::_AddNotification= time=" +
                           fire.ToInvariantString());
}

void PBattleZoneManager::_RemoveNotification() {
  const std::string id = GCryptPlayerPrefs::GetString(_GetPlayerPrefsID(), "");
  if (!id.empty()) {
    GVBNotificationManager::Inst().Remove(id);
  }
}

void PBattleZoneManager::Load(bool cloud) {
  if (cloud) {
    // Cloud saves are switched off: there is nothing to read.
    return;
  }
  // The fields are filled through Load and not through the setters, so a value equal to its
  // default leaves the protected field unmade.
  m_cvOpenPopup.Load(GCryptPlayerPrefs::GetBool(kKeyIsOpenPopup, false));
  PEventTime::String2Value(m_listEvent, GCryptPlayerPrefs::GetList(kKeyListEvent));
  PBattleZoneStatus::String2Value(m_listStatus, GCryptPlayerPrefs::GetList(kKeyList));
  m_cvActivity.Load(
      Clamped(GCryptPlayerPrefs::GetInt(kKeyActivity, kMaxActivity), kMaxActivity, "activity"));
  m_IsRunning = GCryptPlayerPrefs::GetBool(kKeyIsPlay, false);
  m_cvPlay.Load(m_IsRunning);
  startTime.Attach(GCryptPlayerPrefs::GetString(kKeyStartTime, ""));
  timer.Attach(GCryptPlayerPrefs::GetString(kKeyTimer, ""));
  m_cvFacebookCount.Load(Clamped(GCryptPlayerPrefs::GetInt(kKeyFacebookCount, 0), kMaxFacebookCount,
                                 "invitation count"));
  changed = false;
}

bool PBattleZoneManager::Save(bool cloud) {
  if (cloud) {
    return true;  // cloud saves are switched off: nothing is sent
  }
  if (!changed) {
    // False means that nothing has changed since the last Load or Save, not that writing failed.
    return false;
  }
  GCryptPlayerPrefs::SetBool(kKeyIsOpenPopup, isOpenPopup());
  GCryptPlayerPrefs::SetList(kKeyListEvent, PEventTime::Value2String(m_listEvent));
  GCryptPlayerPrefs::SetList(kKeyList, PBattleZoneStatus::Value2String(m_listStatus));
  GCryptPlayerPrefs::SetInt(kKeyActivity, activity());
  GCryptPlayerPrefs::SetBool(kKeyIsPlay, IsPlay());
  GCryptPlayerPrefs::SetString(kKeyStartTime, startTime.ToString());
  GCryptPlayerPrefs::SetString(kKeyTimer, timer.ToString());
  GCryptPlayerPrefs::SetInt(kKeyFacebookCount, facebookCount());
  changed = false;
  return true;
}

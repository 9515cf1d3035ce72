/*
 * Keeps the player's profile in memory and carries it to and from the preference store. Setters
 * compare, clamp where a floor applies and raise `changed`; Save writes the whole profile when
 * that flag is up, then lowers it. Load runs through the same setters, so their side effects
 * (heart timer, sound player, mute listener) happen at loading too. The heart count and one timer
 * work as a pair: fixed steps add a heart at each expiry, while loading and resuming credit the
 * waits that passed meanwhile.
 */
#include "data/PUserManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/GCryptPlayerPrefs.h"
#include "framework/GSoundManager.h"
#include "framework/GVBNotificationManager.h"
#include "framework/GValueParse.h"
#include "framework/PUIBase.h"
#include "platform/DebugLog.h"

namespace {

// A function-local static is built on first use, so a listener can be installed before the manager
// exists, and installing one does not create the manager.
std::function<void(bool)>& SfxMuteListener() {
  static std::function<void(bool)> listener;
  return listener;
}

// Stored key names; they are the stored format, spelling included.
constexpr const char* kKeyClover = "tkw_usr_clover";
constexpr const char* kKeyHeart = "tkw_usr_heart";
constexpr const char* kKeyBerry = "tkw_usr_berry";
constexpr const char* kKeyChestnut = "tkw_usr_chestnut";
constexpr const char* kKeyNutPoint = "tkw_usr_nutpoint";
constexpr const char* kKeyMyLanguage = "tkw_usr_strMyLanguage";
constexpr const char* kKeyRewardDelay = "tkw_usr_RewardDelay";
constexpr const char* kKeyRewardDay = "tkw_usr_RewardDay";
constexpr const char* kKeyDailyGiftCnt = "tkw_usr_dailyGiftCnt";
constexpr const char* kKeyStrDailyGift = "tkw_usr_strDailyGift";
constexpr const char* kKeyFreeRewardGetNum = "tkw_usr_freeReward";
constexpr const char* kKeyListDailyGiftStatus = "tkw_usr_listDailyGiftStatus";
constexpr const char* kKeyBgmMute = "tkw_usr_bgm";
constexpr const char* kKeySfxMute = "tkw_usr_sfx";
constexpr const char* kKeyPush = "tkw_usr_push";
constexpr const char* kKeyLabComplteCnt = "tkw_usr_lapComplteCnt";
constexpr const char* kKeyHeartExpiredTime = "tkw_usr_strHeartExpiredTime";
constexpr const char* kKeyTutorialProceed = "tkw_usr_tutorialPercent";
constexpr const char* kKeyLabMadePrefix = "tkw_usr_madeItem_";
constexpr const char* kKeyTutorialStagePrefix = "tkw_usr_tutorialstage";
constexpr const char* kKeyUseFreeRouletteCount = "tkw_usr_freeRouletteCount";
constexpr const char* kKeyUseRouletteCount = "tkw_usr_RouletteCount";
constexpr const char* kKeyIsFirstPlay = "tkw_usr_firstPlay";
constexpr const char* kKeyFreeSpinDay = "tkw_usr_strFreeSpinDay";
constexpr const char* kKeyIsAvailableFreeSpin = "tkw_usr_isAvailabelFreeSpin";
constexpr const char* kKeyIsLabPopOut = "tkw_usr_isLapPopOut";
constexpr const char* kKeyIsBattlePopOut = "tkw_usr_isBattlePopOut";
// The heart notice's id, kept unprefixed so that it can be cancelled later.
constexpr const char* kKeyHeartNotification = "HeartNotification";

// Slot 3 of "tkw_usr_madeItem_" gives "tkw_usr_madeItem_3". The slot's position is therefore part
// of the stored format: reordering the slots would hand old values to other slots.
std::string IndexedKey(const char* prefix, int index) {
  return prefix + std::to_string(index);
}

// The text of a localisation key in the player's language.
std::string LocalText(const std::string& key) {
  return platform::Engine::Current().localization().Get(key);
}

// Today's date as a long date text ("Thursday, 01 January 2026").
std::string LongDateText(platform::DateTime now) {
  static constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
  static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
  const int day = now.day();
  // The day table starts at Sunday, so dayOfWeek() must be 0 for Sunday; month() counts from 1,
  // hence the minus 1.
  return std::string(kDays[now.dayOfWeek()]) + ", " + (day < 10 ? "0" : "") + std::to_string(day) +
         " " + kMonths[now.month() - 1] + " " + std::to_string(now.year());
}

bool InRange(int index, int count) {
  return index >= 0 && index < count;
}

// What the stored numbers may be; anything else was damaged or edited by hand.
constexpr int kNoLimit = std::numeric_limits<int>::max();
constexpr float kFullNutBar = 1.0f;          // the chestnut bar holds one chestnut
constexpr int kLastSecondOfDay = 86400 - 1;  // the free-reward claim's seconds since midnight
constexpr int kDailyGiftCycle = 7;           // gifts of one daily gift cycle
// Follows the length of the delay table. As an upper limit it is itself allowed, so a count equal
// to the number of steps is valid.
constexpr int kFreeRewardSteps = static_cast<int>(PConfig::FREE_REWARD_DELAY.size());
constexpr int kFullPercent = 100;

// The stored number of the key, its default when absent; one outside [min, max] gives the
// nearest valid number.
int StoredInt(const std::string& key, int defaultValue, int min, int max) {
  const int value = GCryptPlayerPrefs::GetInt(key, defaultValue);
  // The last argument is the replacement for a value out of range: with limits 0 to 7, a stored 9
  // becomes 7 and a stored -2 becomes 0.
  return GValueParse::Checked(key, value, min, max, std::clamp(value, min, max));
}

// The same for a float; one that is no number gives the default.
float StoredFloat(const std::string& key, float defaultValue, float min, float max) {
  const float value = GCryptPlayerPrefs::GetFloat(key, defaultValue);
  // NaN needs its own branch: every comparison with it is false, so clamp would hand it straight
  // back.
  return GValueParse::Checked(key, value, min, max,
                              std::isnan(value) ? defaultValue : std::clamp(value, min, max));
}

// A tutorial stage slot holds 0 or the stage id of its slot.
int StoredTutorialMark(const std::string& key, int stageID) {
  const int mark = GCryptPlayerPrefs::GetInt(key, 0);
  // Zero is let through first because the check accepts a single value, the slot's own stage id;
  // otherwise an uncleared slot would count as damaged.
  return mark == 0 ? 0 : GValueParse::Checked(key, mark, stageID, stageID, 0);
}

}  // namespace

template <class T>
void PUserManager::Store(GCryptValue<T>& cv, const T& value) {
  // Setting a value to what it already is leaves `changed` down, so it costs no write to the
  // store.
  if (cv.value() != value) {
    cv.value(value);
    changed = true;
  }
}

void PUserManager::StoreFlag(bool& flag, bool value) {
  if (flag != value) {
    flag = value;
    changed = true;
  }
}

void PUserManager::OnCreate() {
  // The lambda asks for the instance on each call and captures no pointer to this object.
  PUIBase::SetSfxMuteSource([] { return PUserManager::Inst().sfxMute(); });
  // Gives the fixed steps a full wait to count before loading; the stored stamp replaces this
  // timer later.
  if (Heart() < PConfig::MAX_HEART) {
    RestartHeartTimer();
  }
}

void PUserManager::RestartHeartTimer() {
  // Starts a full wait from now; whatever was left of the old one is lost.
  m_heartTime.Reset(0, 0, kRefillSeconds);
}

// --- Currencies ---

void PUserManager::Clover(int value) {
  // A balance of 30 written as 30 - 50 ends at 0, not -20, so a price has to be checked against
  // the balance before it is taken.
  Store(m_cvClover, std::max(0, value));
}

void PUserManager::Heart(int value) {
  // This must read the old count, so it stands before the Store. Going from 5 to 4 starts a new
  // wait; going from 4 to 3 leaves the wait under way alone, so spending a second heart does not
  // delay the next one.
  if (value < PConfig::MAX_HEART && Heart() >= PConfig::MAX_HEART) {
    RestartHeartTimer();
    changed = true;
  }
  Store(m_cvHeart, std::max(0, value));
}

void PUserManager::Berry(int value) {
  Store(m_cvBerry, std::max(0, value));
}

void PUserManager::Chestnut(int value) {
  Store(m_cvChestnut, std::max(0, value));
}

void PUserManager::NutPoint(float value) {
  // With 0 as the first argument, std::max also turns a NaN into 0.
  Store(m_cvNutPoint, std::max(0.0f, value));
}

// --- Hearts ---

void PUserManager::FixedUpdate() {
  // Adds at most one heart a step. Restarting the timer first clears the expiry, so the next step
  // does not add another. Reaching 5 leaves the timer running unused, until a fall below 5
  // restarts it.
  if (Heart() < PConfig::MAX_HEART && m_heartTime.IsExpired()) {
    RestartHeartTimer();
    Heart(Heart() + 1);
  }
}

void PUserManager::CatchUpHearts() {
  if (!m_heartTime.IsExpired()) {
    return;
  }
  // Both lower bounds serve an expiry that has only just passed. Expired 4000 s ago, 4000 / 1800
  // gives 2 hearts; expired 500 s ago, the division gives 0, which is raised to 1.
  const int pastSeconds = std::max(1, m_heartTime.GetPastSeconds());
  const int earned = std::max(1, pastSeconds / kRefillSeconds);
  // Without this test the cap would cut a bought stock of, say, 7 hearts down to 5.
  if (Heart() < PConfig::MAX_HEART) {
    Heart(std::min(PConfig::MAX_HEART, Heart() + earned));
  }
}

void PUserManager::CatchUpBackgroundTime() {
  // Zero or negative when the hearts are full or above the cap; then there is nothing to credit.
  const int missing = PConfig::MAX_HEART - Heart();
  if (missing <= 0 || !m_heartTime.IsExpired()) {
    return;
  }
  // One heart for the expiry that passed and one for each further full wait.
  const int earned = 1 + m_heartTime.GetPastSeconds() / kRefillSeconds;
  // With 1 heart and an expiry 2000 s ago, earned is 1 + 2000 / 1800 = 2 and 4 are missing. The
  // expiry moves on by 3600 s, which leaves 1600 s to wait, and the count becomes 3. Since earned
  // is one more than the full waits that passed, the new expiry lies ahead and the next fixed step
  // adds nothing extra. When the hearts fill up the timer may stay expired, because the next fall
  // below 5 restarts it.
  if (earned < missing) {
    m_heartTime.AddTime(0, 0, earned * kRefillSeconds);
  }
  Heart(Heart() + std::min(earned, missing));
}

void PUserManager::OnApplicationPause(bool paused) {
  // Without this catch-up the next fixed step would credit a single heart and start a full wait,
  // losing the rest of the time spent in the background.
  if (!paused) {
    CatchUpBackgroundTime();
  }
}

std::string PUserManager::HeartExpiredTime() const {
  if (Heart() < PConfig::MAX_HEART) {
    return m_heartTime.ToFormatString(false, true, true);
  }
  return LocalText("Manager_heart");
}

void PUserManager::HeartExpiredTime(const std::string& stamp) {
  // The heart count must be loaded before this call, because the catch-up adds to it. An empty
  // stamp, as on a first start, begins a full wait silently; an unreadable one does the same with
  // a warning.
  if (stamp.empty() || !m_heartTime.Attach(stamp)) {
    if (!stamp.empty()) {
      platform::DebugLog::Warning("The stored heart timer does not read as a time; it restarts");
    }
    RestartHeartTimer();
  } else {
    CatchUpHearts();
  }
  changed = true;
}

int PUserManager::HeartExpireSec() const {
  // At full hearts the timer may be long expired or half run, so its remainder is not used.
  return Heart() < PConfig::MAX_HEART ? m_heartTime.GetRemainSeconds() : kRefillSeconds;
}

void PUserManager::Notification() {
  if (!push() || Heart() >= PConfig::MAX_HEART) {
    return;
  }
  // The notice comes when the last missing heart is in, not with the next one.
  const int missingAfterNext = PConfig::MAX_HEART - Heart() - 1;
  // With 3 hearts and 600 s to the next, one more wait follows: 600 + 1 * 1800 = 2400 s.
  const std::int64_t seconds =
      m_heartTime.GetRemainSeconds() + static_cast<std::int64_t>(missingAfterNext) * kRefillSeconds;
  const std::string title = LocalText("UserManager_endcharging");
  const std::string id = GVBNotificationManager::Inst().Add(
      "", "", title, title, LocalText("UserManager_fullheart"), "", seconds);
  // The id is not part of the profile: SaveLocal does not write it and `changed` stays as it is,
  // so it is stored and flushed here.
  GCryptPlayerPrefs::SetString(kKeyHeartNotification, id);
  GCryptPlayerPrefs::Save();
}

int PUserManager::GetGrade(int score, int maxScore, const std::array<int, 3>& step) {
  // Guards the division below, whose operands are cast first because an integer division would
  // drop the fraction.
  if (maxScore <= 0) {
    return 0;
  }
  return GetGradeOfRatio(static_cast<float>(score) / static_cast<float>(maxScore), step);
}

int PUserManager::GetGradeOfRatio(float ratio, const std::array<int, 3>& step) {
  // In single precision, truncated towards zero, as the star thresholds were tuned with.
  const float percent = std::trunc(ratio * 100.0f);
  // The highest threshold is tested first, so the three must ascend. With 30, 60 and 90, a ratio
  // of 0.75 gives 75 and grade 2, while 0.599 is cut to 59 and gives grade 1. A ratio above 1
  // still gives 3, and NaN fails each test and gives 0.
  if (percent >= static_cast<float>(step[2])) {
    return 3;
  }
  if (percent >= static_cast<float>(step[1])) {
    return 2;
  }
  return percent >= static_cast<float>(step[0]) ? 1 : 0;
}

// --- Settings ---

void PUserManager::MyLanguage(const std::string& value) {
  Store(m_cvMyLanguage, value);
}

void PUserManager::bgmMute(bool value) {
  // At loading, a stored false equals the initial value, so the sound player is told only of a
  // stored mute.
  if (value == m_IsBgmMute) {
    return;
  }
  StoreFlag(m_IsBgmMute, value);
  GSoundManager::Inst().bgmMute(value);
}

void PUserManager::sfxMute(bool value) {
  if (value == m_IsSfxMute) {
    return;
  }
  // The flag is set before the others are told, so a listener that reads sfxMute() back sees the
  // new value.
  StoreFlag(m_IsSfxMute, value);
  GSoundManager::Inst().sfxMute(value);
  if (const std::function<void(bool)>& listener = SfxMuteListener()) {
    listener(value);
  }
}

void PUserManager::SetSfxMuteListener(std::function<void(bool)> listener) {
  // There is one listener at a time: a new one replaces the last, and an empty function removes
  // it.
  SfxMuteListener() = std::move(listener);
}

void PUserManager::push(bool value) {
  StoreFlag(m_IsPush, value);
}

// --- Day stamps and counters ---

void PUserManager::RewardDelay(int value) {
  // This setter and the counters below without a clamp keep the value as given; their range is
  // enforced only at the next load, so a delay of 90000 would come back as 86399.
  Store(m_cvRewardDelay, value);
}
void PUserManager::RewardDay(const std::string& value) {
  Store(m_cvRewardDay, value);
}
void PUserManager::DailyGiftCnt(int value) {
  Store(m_cvDailyGiftCnt, value);
}
void PUserManager::StrDailyGift(const std::string& value) {
  Store(m_cvStrDailyGift, value);
}
void PUserManager::FreeRewardGetNum(int value) {
  Store(m_cvFreeRewardGetNum, value);
}
void PUserManager::labComplteCnt(int value) {
  Store(m_cvLabComplteCnt, value);
}
void PUserManager::TutorialProceed(int value) {
  Store(m_cvTutorialProceed, value);
}
void PUserManager::UseFreeRouletteCount(int value) {
  Store(m_cvUseFreeRouletteCount, std::max(0, value));
}
void PUserManager::UseRouletteCount(int value) {
  Store(m_cvUseRouletteCount, std::max(0, value));
}
void PUserManager::IsFirstPlay(bool value) {
  StoreFlag(m_IsFirstPlay, value);
}
void PUserManager::FreeSpinDay(const std::string& value) {
  Store(m_cvFreeSpinDay, value);
}
void PUserManager::IsAvailableFreeSpin(bool value) {
  StoreFlag(m_IsAvailableFreeSpin, value);
}
void PUserManager::IsLabPopOut(bool value) {
  StoreFlag(m_IsLabPopOut, value);
}
void PUserManager::IsBattlePopOut(bool value) {
  StoreFlag(m_IsBattlePopOut, value);
}

int PUserManager::GetCountPerItemMadeAtLab(int index) const {
  return InRange(index, kLabMadeCount) ? m_cvLabMade[static_cast<std::size_t>(index)].value() : 0;
}

void PUserManager::SetCountPerItemMadeAtLab(int index, int count) {
  if (!InRange(index, kLabMadeCount)) {
    platform::DebugLog::Warning("No lab-made counter for product slot " + std::to_string(index));
    return;
  }
  // Bypasses Store, so even an equal count raises `changed`.
  m_cvLabMade[static_cast<std::size_t>(index)].value(count);
  changed = true;
}

int PUserManager::GetTutorialStageClear(int index) const {
  return InRange(index, kTutorialStageCount)
             ? m_cvTutorialStage[static_cast<std::size_t>(index)].value()
             : 0;
}

void PUserManager::SetTutorialStageClear(int index, int value) {
  if (!InRange(index, kTutorialStageCount)) {
    platform::DebugLog::Warning("No tutorial stage slot " + std::to_string(index));
    return;
  }
  m_cvTutorialStage[static_cast<std::size_t>(index)].value(value);
  changed = true;
}

// --- Load and save ---

void PUserManager::Load(bool cloud) {
  if (cloud) {
    // Cloud saves are switched off: there is nothing to read, and the profile stays as it is.
    return;
  }
  LoadLocal();
  // The timer and slot setters raise the flag even when nothing differs, so without this the next
  // Save would rewrite the whole profile. Hearts credited while loading wait for the next change;
  // until then the stored count and stamp still match each other, and another start works them out
  // again from there.
  changed = false;
}

bool PUserManager::Save(bool cloud) {
  if (cloud) {
    return true;  // cloud saves are switched off: nothing is sent
  }
  if (!changed) {
    return false;
  }
  // One flag covers all fields, so a single changed value writes every key. The values only reach
  // the preference store here; the flush is PStorage's task.
  SaveLocal();
  changed = false;
  return true;
}

void PUserManager::LoadLocal() {
  using P = GCryptPlayerPrefs;
  Clover(StoredInt(kKeyClover, PConfig::INIT_CLOVER, 0, kNoLimit));
  // Must come before the heart stamp is read below: this call may restart the timer, and the stamp
  // then replaces it.
  Heart(StoredInt(kKeyHeart, PConfig::INIT_HEART, 0, kNoLimit));
  Berry(StoredInt(kKeyBerry, PConfig::INIT_BERRY, 0, kNoLimit));
  Chestnut(StoredInt(kKeyChestnut, PConfig::INIT_CHESTNUT, 0, kNoLimit));
  NutPoint(StoredFloat(kKeyNutPoint, PConfig::INIT_NUTPOINT, 0.0f, kFullNutBar));
  MyLanguage(P::GetString(kKeyMyLanguage, std::string(PConfig::MY_LANGUAGE)));
  RewardDelay(StoredInt(kKeyRewardDelay, 0, 0, kLastSecondOfDay));
  // The date text is built even when the key exists, since it is passed as an argument; it is used
  // only when no day is stored.
  RewardDay(P::GetString(kKeyRewardDay, LongDateText(platform::Engine::Current().clock().Now())));
  DailyGiftCnt(StoredInt(kKeyDailyGiftCnt, 0, 0, kDailyGiftCycle));
  StrDailyGift(P::GetString(kKeyStrDailyGift, ""));
  FreeRewardGetNum(StoredInt(kKeyFreeRewardGetNum, 0, 0, kFreeRewardSteps));
  LoadDailyGiftStatus();
  bgmMute(P::GetBool(kKeyBgmMute, false));
  sfxMute(P::GetBool(kKeySfxMute, false));
  // A new player's flags come from the defaults given here, not from the fields' initial false:
  // notices, first play and the free spin start as true.
  push(P::GetBool(kKeyPush, true));
  labComplteCnt(StoredInt(kKeyLabComplteCnt, 0, 0, kNoLimit));
  HeartExpiredTime(P::GetString(kKeyHeartExpiredTime, ""));
  TutorialProceed(StoredInt(kKeyTutorialProceed, 0, 0, kFullPercent));
  for (int i = 0; i < kLabMadeCount; ++i) {
    SetCountPerItemMadeAtLab(i, StoredInt(IndexedKey(kKeyLabMadePrefix, i), 0, 0, kNoLimit));
  }
  for (int i = 0; i < kTutorialStageCount; ++i) {
    // Each slot is checked against its own stage id, so changing an id in the table resets the
    // marks stored under the old one to 0.
    SetTutorialStageClear(i, StoredTutorialMark(IndexedKey(kKeyTutorialStagePrefix, i),
                                                PConfig::TUTORIAL_STAGE_LEVEL[i]));
  }
  UseFreeRouletteCount(StoredInt(kKeyUseFreeRouletteCount, 0, 0, kNoLimit));
  UseRouletteCount(StoredInt(kKeyUseRouletteCount, 0, 0, kNoLimit));
  IsFirstPlay(P::GetBool(kKeyIsFirstPlay, true));
  FreeSpinDay(P::GetString(kKeyFreeSpinDay, ""));
  IsAvailableFreeSpin(P::GetBool(kKeyIsAvailableFreeSpin, true));
  IsLabPopOut(P::GetBool(kKeyIsLabPopOut, false));
  IsBattlePopOut(P::GetBool(kKeyIsBattlePopOut, false));
}

void PUserManager::LoadDailyGiftStatus() {
  // Clearing first keeps a second load from appending to the first one's records; without a stored
  // list the board stays empty.
  listDailyGiftStatus.clear();
  const std::optional<GCryptPlayerPrefs::List> stored =
      GCryptPlayerPrefs::GetList(kKeyListDailyGiftStatus);
  if (!stored) {
    return;
  }
  for (const GCryptPlayerPrefs::Value& record : *stored) {
    // Records after a dropped one move up a place: from "a", 5, "c" the list becomes "a", "c".
    if (record.is_string()) {
      listDailyGiftStatus.push_back(record.get<std::string>());
    } else {
      platform::DebugLog::Warning("A stored daily gift slot is not a record text; it is dropped");
    }
  }
}

// Must write the same keys with the same types as LoadLocal reads; a new stored field needs a line
// in both.
void PUserManager::SaveLocal() {
  using P = GCryptPlayerPrefs;
  P::SetInt(kKeyClover, Clover());
  P::SetInt(kKeyHeart, Heart());
  P::SetInt(kKeyBerry, Berry());
  P::SetInt(kKeyChestnut, Chestnut());
  P::SetFloat(kKeyNutPoint, NutPoint());
  P::SetString(kKeyMyLanguage, MyLanguage());
  P::SetInt(kKeyRewardDelay, RewardDelay());
  P::SetString(kKeyRewardDay, RewardDay());
  P::SetInt(kKeyDailyGiftCnt, DailyGiftCnt());
  P::SetString(kKeyStrDailyGift, StrDailyGift());
  P::SetList(kKeyListDailyGiftStatus,
             GCryptPlayerPrefs::List(listDailyGiftStatus.begin(), listDailyGiftStatus.end()));
  P::SetBool(kKeyBgmMute, bgmMute());
  P::SetBool(kKeySfxMute, sfxMute());
  P::SetBool(kKeyPush, push());
  P::SetInt(kKeyLabComplteCnt, labComplteCnt());
  P::SetInt(kKeyFreeRewardGetNum, FreeRewardGetNum());
  // Written at full hearts too, when the stamp may be old; that does no harm at loading, as
  // CatchUpHearts credits nothing from 5 hearts up.
  P::SetString(kKeyHeartExpiredTime, m_heartTime.ToString());
  P::SetInt(kKeyTutorialProceed, TutorialProceed());
  for (int i = 0; i < kLabMadeCount; ++i) {
    P::SetInt(IndexedKey(kKeyLabMadePrefix, i), GetCountPerItemMadeAtLab(i));
  }
  for (int i = 0; i < kTutorialStageCount; ++i) {
    P::SetInt(IndexedKey(kKeyTutorialStagePrefix, i), GetTutorialStageClear(i));
  }
  P::SetInt(kKeyUseFreeRouletteCount, UseFreeRouletteCount());
  P::SetInt(kKeyUseRouletteCount, UseRouletteCount());
  P::SetBool(kKeyIsFirstPlay, IsFirstPlay());
  P::SetString(kKeyFreeSpinDay, FreeSpinDay());
  P::SetBool(kKeyIsAvailableFreeSpin, IsAvailableFreeSpin());
  P::SetBool(kKeyIsLabPopOut, IsLabPopOut());
  P::SetBool(kKeyIsBattlePopOut, IsBattlePopOut());
}

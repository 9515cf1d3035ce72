/*
 * Keeps the player's progress in the dated events: two counters, two reward flags and a state per
 * strawberry stage, held as protected values and mirrored in the encrypted preferences. OnCreate
 * fills in defaults, has the calendar supply the events and parses their windows. After that,
 * changes to counters and stages are saved at once, and the reward test combines flag, window and
 * counter. Protected values are touched only while a Masking scope is alive.
 */
#include "meta/PGameEventManager.h"

#include <algorithm>

#include "framework/GCryptPlayerPrefs.h"
#include "meta/PGameEventCalendar.h"
#include "platform/DebugLog.h"

namespace {

platform::DateTime Now() {
  return platform::Engine::Current().clock().Now();
}

bool IsStage(int i) {
  return i >= 0 && i < PGameEventManager::kStrawberryStageCount;
}

}  // namespace

void PGameEventManager::OnCreate() {
  const auto masking = Masking();
  // The getters, setters, Load and Save use these values without testing that they exist, so they
  // are created before anything else.
  m_cvLevelClear.emplace(0);
  m_cvGetFlower.emplace(0);
  m_cvIsRewardLevelClear.emplace(false);
  m_cvIsRewardGetFlower.emplace(false);
  for (auto& state : m_cvStrawberry) {
    state.emplace(static_cast<int>(StrawberryClearState::NotCleared));
  }
  // Fill supplies the date texts and seed days that SetUp parses, so the order is fixed.
  PGameEventCalendar::Fill(*this, Now());
  SetUp();
}

void PGameEventManager::SetUp() {
  for (EventList& entry : EL) {
    entry.window = PEventWindow(entry.StartDate, entry.EndDate);
  }
  HeratEvent.window = PEventWindow(HeratEvent.StartDate, HeratEvent.EndDate);
  ComputeHeartDays();
}

// Expands the seed days into the full list of heart days and decides whether today is one. The
// list grows in place, so a second run needs fresh seeds from the calendar; otherwise the size
// test turns the hearts off.
void PGameEventManager::ComputeHeartDays() {
  InfinityHeart& heart = HeratEvent;
  heart.OnHeart = false;
  if (static_cast<int>(heart.TargetDays.size()) != kSeedDayCount) {
    platform::DebugLog::Warning("infinite hearts need three seed days: they are off");
    heart.TargetDays.clear();
    return;
  }
  if (!heart.window.IsValid()) {
    return;
  }
  // Only the day number of the end date limits the repeats; its month plays no part.
  const int lastDay = heart.window.end()->day();
  for (int seed = 0; seed < kSeedDayCount; ++seed) {
    // With seeds 6, 7, 20 and a last day of 31, this adds 13, 20, 27, then 14, 21, 28, then 27.
    // The repeated 20 and 27 do no harm to the search below. New days go to the end, so the seeds
    // keep their first three places until the sort.
    for (int day = heart.TargetDays[static_cast<std::size_t>(seed)] + 7; day <= lastDay; day += 7) {
      heart.TargetDays.push_back(day);
    }
  }
  std::sort(heart.TargetDays.begin(), heart.TargetDays.end());
  const platform::DateTime now = Now();
  // Fixed at this moment: the flag does not follow the clock past midnight by itself.
  heart.OnHeart = heart.window.IsOpen(now) &&
                  std::find(heart.TargetDays.begin(), heart.TargetDays.end(), now.day()) !=
                      heart.TargetDays.end();
}

int PGameEventManager::LevelClear() const {
  const auto masking = Masking();
  return m_cvLevelClear->value();
}

// Negative counts are stored as 0. The inner block ends the masking before Keep, whose Save opens
// its own.
void PGameEventManager::LevelClear(int value) {
  {
    const auto masking = Masking();
    m_cvLevelClear->value(std::max(0, value));
  }
  Keep();
}

int PGameEventManager::GetFlower() const {
  const auto masking = Masking();
  return m_cvGetFlower->value();
}

void PGameEventManager::GetFlower(int value) {
  {
    const auto masking = Masking();
    m_cvGetFlower->value(std::max(0, value));
  }
  Keep();
}

bool PGameEventManager::IsRewardLevelClear() const {
  const auto masking = Masking();
  return m_cvIsRewardLevelClear->value();
}

// Changes memory only, unlike the counters; RewardTaken does the saving afterwards.
void PGameEventManager::IsRewardLevelClear(bool value) {
  const auto masking = Masking();
  m_cvIsRewardLevelClear->value(value);
}

bool PGameEventManager::IsRewardGetFlower() const {
  const auto masking = Masking();
  return m_cvIsRewardGetFlower->value();
}

void PGameEventManager::IsRewardGetFlower(bool value) {
  const auto masking = Masking();
  m_cvIsRewardGetFlower->value(value);
}

StrawberryClearState PGameEventManager::IsClearStrawberry(int i) const {
  if (!IsStage(i)) {
    return StrawberryClearState::NotCleared;
  }
  const auto masking = Masking();
  const int value = m_cvStrawberry[static_cast<std::size_t>(i)]->value();
  // A stored number outside 0 to 2, such as 3, is read as NotCleared instead of being cast to a
  // state that does not exist. The stored value itself is left alone.
  return value >= 0 && value <= static_cast<int>(StrawberryClearState::Rewarded)
             ? static_cast<StrawberryClearState>(value)
             : StrawberryClearState::NotCleared;
}

// An index outside the stages is logged and changes nothing, so nothing is saved either.
void PGameEventManager::IsClearStrawberry(int i, StrawberryClearState state) {
  if (!IsStage(i)) {
    platform::DebugLog::Warning("no strawberry stage " + std::to_string(i));
    return;
  }
  {
    const auto masking = Masking();
    m_cvStrawberry[static_cast<std::size_t>(i)]->value(static_cast<int>(state));
  }
  Keep();
}

void PGameEventManager::ClearStrawberryStage(const std::string& strName) {
  for (int i = 0; i < kStrawberryStageCount; ++i) {
    // Compared with the bare stage name, without the "Map/" of its level; a name that fits no
    // stage has no effect.
    if (StrawberryClearList[static_cast<std::size_t>(i)].Name == strName) {
      IsClearStrawberry(i, StrawberryClearState::Cleared);
    }
  }
}

bool PGameEventManager::IsLive(const EventList& entry) {
  return entry.window.IsOpen(Now());
}

int PGameEventManager::Count(EType type) const {
  switch (type) {
    case EType::LevelClear:
      return LevelClear();
    case EType::GetFlower:
      return GetFlower();
    case EType::None:
      break;
  }
  return 0;
}

// An event of any other type counts as already taken, so it never becomes due.
bool PGameEventManager::IsRewardDue(const EventList& entry) const {
  const bool taken = entry.Type == EType::LevelClear  ? IsRewardLevelClear()
                     : entry.Type == EType::GetFlower ? IsRewardGetFlower()
                                                      : true;
  // The count must equal ClearCount: with 10, neither 9 nor 11 is due. The window is the strict
  // one, without its first and last second.
  return !taken && IsLive(entry) && Count(entry.Type) == entry.ClearCount;
}

void PGameEventManager::RewardTaken(EType type) {
  if (type == EType::LevelClear) {
    IsRewardLevelClear(true);
  } else if (type == EType::GetFlower) {
    IsRewardGetFlower(true);
  }
  // The flag setters do not save, so this call is what makes the taken reward last.
  Keep();
}

// Two steps: Save puts the current values under their keys, then the preferences are told to save
// themselves. Calling Save alone leaves out the second step.
void PGameEventManager::Keep() {
  Save(false);
  GCryptPlayerPrefs::Save();
}

void PGameEventManager::Load(bool /*cloud*/) {
  const auto masking = Masking();
  // Here and below the value already held is the default, so a key that was not stored leaves the
  // present value in place.
  m_cvLevelClear->value(GCryptPlayerPrefs::GetInt(KeyLevelClear(), m_cvLevelClear->value()));
  m_cvGetFlower->value(GCryptPlayerPrefs::GetInt(KeyGetFlower(), m_cvGetFlower->value()));
  m_cvIsRewardLevelClear->value(
      GCryptPlayerPrefs::GetBool(KeyIsRewardLevelClear(), m_cvIsRewardLevelClear->value()));
  m_cvIsRewardGetFlower->value(
      GCryptPlayerPrefs::GetBool(KeyIsRewardGetFlower(), m_cvIsRewardGetFlower->value()));
  for (int i = 0; i < kStrawberryStageCount; ++i) {
    auto& state = m_cvStrawberry[static_cast<std::size_t>(i)];
    state->value(GCryptPlayerPrefs::GetInt(KeyStrawberry(i), state->value()));
  }
}

// Writes the same keys with the same types as Load reads; a new value has to be added to both.
void PGameEventManager::Save(bool /*cloud*/) {
  const auto masking = Masking();
  GCryptPlayerPrefs::SetInt(KeyLevelClear(), m_cvLevelClear->value());
  GCryptPlayerPrefs::SetInt(KeyGetFlower(), m_cvGetFlower->value());
  GCryptPlayerPrefs::SetBool(KeyIsRewardLevelClear(), m_cvIsRewardLevelClear->value());
  GCryptPlayerPrefs::SetBool(KeyIsRewardGetFlower(), m_cvIsRewardGetFlower->value());
  for (int i = 0; i < kStrawberryStageCount; ++i) {
    GCryptPlayerPrefs::SetInt(KeyStrawberry(i),
                              m_cvStrawberry[static_cast<std::size_t>(i)]->value());
  }
}

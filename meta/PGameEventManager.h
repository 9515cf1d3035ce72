#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GCryptValue.h"
#include "framework/GSingletonMono.h"
#include "meta/PGameEvent.h"
#include "platform/GameRandom.h"
#include "platform/RandomSource.h"
#include "puzzle/PLevelEvents.h"
#include "worldmap/PStrawberryLevelFlag.h"

// The dated events: the level-clear and flower events with their windows and rewards, the
// infinite-heart days and the five strawberry event stages A to E, with the player's counters for
// the current edition (EventCount suffixes every stored key). The definitions are the start-up
// scene's; the manager lives for the whole process. Every change of a counter, a reward flag or a
// stage's state is stored and flushed at once, so a restart keeps it.
class PGameEventManager : public GSingletonMono<PGameEventManager>,
                          public PLevelEvents,
                          public PStrawberryLevelFlag {
 public:
  static constexpr int kStrawberryStageCount = 5;
  static constexpr int kSeedDayCount = 3;

  std::vector<EventList> EL;
  InfinityHeart HeratEvent;
  std::array<StraweberryClear, kStrawberryStageCount> StrawberryClearList;
  std::string EventCount;

  // Parses the windows and decides the infinite-heart day; the manager does it when it is made,
  // from the shipped definitions, and a scene that sets other definitions calls it again.
  void SetUp();

  int LevelClear() const;
  void LevelClear(int value);
  int GetFlower() const;
  void GetFlower(int value);
  bool IsRewardLevelClear() const;
  void IsRewardLevelClear(bool value);
  bool IsRewardGetFlower() const;
  void IsRewardGetFlower(bool value);
  // The state of stage i (0 = A); a number outside the stages is a stage never cleared.
  StrawberryClearState IsClearStrawberry(int i) const;
  void IsClearStrawberry(int i, StrawberryClearState state);

  // The entry is live now: strictly inside its window.
  static bool IsLive(const EventList& entry);
  // The entry's reward is due now: live, not taken, and its counter exactly at ClearCount.
  bool IsRewardDue(const EventList& entry) const;
  // The counter an event of the type counts; 0 for no type.
  int Count(EType type) const;
  // The reward of the event type was taken: it is not offered again in this edition.
  void RewardTaken(EType type);

  // --- What a level reports (the level scene and the level-clear popup) ---
  bool CheckStrawBerryLevel() const override { return m_bStrawberryLevel; }
  // Set by a strawberry stage's button when it starts its stage.
  void CheckStrawBerryLevel(bool value) { m_bStrawberryLevel = value; }
  void ClearStrawBerryLevel() override { m_bStrawberryLevel = false; }
  void ClearStrawberryStage(const std::string& strName) override;
  void AddLevelClear() override { LevelClear(LevelClear() + 1); }
  void AddFlower() override { GetFlower(GetFlower() + 1); }

  // The stored keys of the current edition.
  std::string KeyLevelClear() const { return "tkw_event_levelClear_" + EventCount; }
  std::string KeyGetFlower() const { return "tkw_event_getFlower_" + EventCount; }
  std::string KeyIsRewardLevelClear() const { return "tkw_event_isRewardLevelClear_" + EventCount; }
  std::string KeyIsRewardGetFlower() const { return "tkw_event_isRewardGetFlower_" + EventCount; }
  std::string KeyStrawberry(int i) const {
    return "tkw_event_level_e_" + EventCount + "_" + std::to_string(i);
  }

  // Reads every key with the value in memory as its default.
  void Load(bool cloud);
  // Writes every key; the caller flushes.
  void Save(bool cloud);

  // The manager's protected values are masked with its own draws, so that the events never shift
  // the play's draws.
  [[nodiscard]] platform::ScopedGameRandom Masking() const {
    return platform::ScopedGameRandom(m_maskRandom);
  }

 protected:
  void OnCreate() override;

 private:
  // Stores every key and flushes the store.
  void Keep();
  void ComputeHeartDays();

  mutable platform::RandomSource m_maskRandom;
  std::optional<GCryptValue<int>> m_cvLevelClear;
  std::optional<GCryptValue<int>> m_cvGetFlower;
  std::optional<GCryptValue<bool>> m_cvIsRewardLevelClear;
  std::optional<GCryptValue<bool>> m_cvIsRewardGetFlower;
  std::array<std::optional<GCryptValue<int>>, kStrawberryStageCount> m_cvStrawberry;
  bool m_bStrawberryLevel = false;
};

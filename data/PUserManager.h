#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/PConfig.h"
#include "framework/GCryptValue.h"
#include "framework/GSingletonMono.h"
#include "framework/PRemainTime.h"

// The player profile: the currencies, the hearts and their recharge (one heart per 1800 s up to
// 5), the player's settings, the day stamps and counters the meta features keep here, and a few
// flags that live only while the process runs. Balances never go below 0; a write that changes
// nothing raises no `changed`.
class PUserManager : public GSingletonMono<PUserManager> {
 public:
  static constexpr int kLabMadeCount = static_cast<int>(PConfig::LAB_ITEM_MAKE_COUNT.size());
  static constexpr int kTutorialStageCount = static_cast<int>(PConfig::TUTORIAL_STAGE_LEVEL.size());

  // --- Currencies ---
  int Clover() const { return m_cvClover.value(); }
  void Clover(int value);
  // May exceed 5 when bought or granted; the recharge stops above 4. Falling from 5 or more to 4
  // or less restarts the heart timer.
  int Heart() const { return m_cvHeart.value(); }
  void Heart(int value);
  int Berry() const { return m_cvBerry.value(); }
  void Berry(int value);
  int Chestnut() const { return m_cvChestnut.value(); }
  void Chestnut(int value);
  float NutPoint() const { return m_cvNutPoint.value(); }
  void NutPoint(float value);

  // --- Hearts ---
  // Below 5 hearts the time to the next one as "mm:ss"; otherwise the full-hearts text.
  std::string HeartExpiredTime() const;
  // Restores the heart timer from its stored stamp and credits the hearts earned meanwhile.
  void HeartExpiredTime(const std::string& stamp);
  // Below 5 hearts the seconds to the next one; otherwise 1800.
  int HeartExpireSec() const;
  // Schedules the notice that the hearts are full, when notices are on and hearts are missing.
  void Notification();

  // --- Settings ---
  std::string MyLanguage() const { return m_cvMyLanguage.value(); }
  void MyLanguage(const std::string& value);
  bool bgmMute() const { return m_IsBgmMute; }
  void bgmMute(bool value);
  bool sfxMute() const { return m_IsSfxMute; }
  // A change also reaches the sound player and the listener below.
  void sfxMute(bool value);
  // Told of every change of the sound-effect setting, loading included. The world map installs
  // the refresh of its option popup here, so that the profile needs nothing of the map.
  static void SetSfxMuteListener(std::function<void(bool)> listener);
  bool push() const { return m_IsPush; }
  void push(bool value);

  // --- Day stamps and counters of the meta features ---
  int RewardDelay() const { return m_cvRewardDelay.value(); }
  void RewardDelay(int value);
  std::string RewardDay() const { return m_cvRewardDay.value(); }
  void RewardDay(const std::string& value);
  int DailyGiftCnt() const { return m_cvDailyGiftCnt.value(); }
  void DailyGiftCnt(int value);
  std::string StrDailyGift() const { return m_cvStrDailyGift.value(); }
  void StrDailyGift(const std::string& value);
  int FreeRewardGetNum() const { return m_cvFreeRewardGetNum.value(); }
  void FreeRewardGetNum(int value);
  // The daily gift board's slots as their record texts; the board reads and writes them and
  // raises `changed` when it does.
  std::vector<std::string> listDailyGiftStatus;
  int labComplteCnt() const { return m_cvLabComplteCnt.value(); }
  void labComplteCnt(int value);
  int TutorialProceed() const { return m_cvTutorialProceed.value(); }
  void TutorialProceed(int value);
  int UseFreeRouletteCount() const { return m_cvUseFreeRouletteCount.value(); }
  void UseFreeRouletteCount(int value);
  int UseRouletteCount() const { return m_cvUseRouletteCount.value(); }
  void UseRouletteCount(int value);
  bool IsFirstPlay() const { return m_IsFirstPlay; }
  void IsFirstPlay(bool value);
  std::string FreeSpinDay() const { return m_cvFreeSpinDay.value(); }
  void FreeSpinDay(const std::string& value);
  bool IsAvailableFreeSpin() const { return m_IsAvailableFreeSpin; }
  void IsAvailableFreeSpin(bool value);
  bool IsLabPopOut() const { return m_IsLabPopOut; }
  void IsLabPopOut(bool value);
  bool IsBattlePopOut() const { return m_IsBattlePopOut; }
  void IsBattlePopOut(bool value);

  // Counters by laboratory product slot 0..7 and stage ids by tutorial slot 0..4. A slot outside
  // the range reads 0 and ignores writes; a write inside always raises `changed`.
  int GetCountPerItemMadeAtLab(int index) const;
  void SetCountPerItemMadeAtLab(int index, int count);
  int GetTutorialStageClear(int index) const;
  void SetTutorialStageClear(int index, int value);

  // --- Run time only ---
  bool changed = false;
  bool nutTime = false;
  int Nowlevel() const { return m_nNowlevel; }
  void Nowlevel(int value) { m_nNowlevel = value < 0 ? 0 : value; }
  bool IsCheatBuild = false;
  bool IsTestLevel = false;
  int TestLv = 0;
  float NotchSpace = 0;

  // The grade 0..3 of a score against the level's target score and its three thresholds in
  // percent; 0 for a target of 0 or less.
  static int GetGrade(int score, int maxScore, const std::array<int, 3>& step);
  // The grade 0..3 of a score given as its share of the target score (1 = the target); the star
  // bar of a level shows this same grade.
  static int GetGradeOfRatio(float ratio, const std::array<int, 3>& step);

  // Every stored number is kept to its range: a damaged or edited one gives its default or the
  // nearest valid value, with a debug line.
  void Load(bool cloud);
  bool Save(bool cloud);

 protected:
  void OnCreate() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  static constexpr int kRefillSeconds = PConfig::HEART_REFILL_TIME_SEC;

  template <class T>
  void Store(GCryptValue<T>& cv, const T& value);
  void StoreFlag(bool& flag, bool value);
  void RestartHeartTimer();
  // At a cold start: credits the hearts earned since the heart timer expired, at least one, and
  // leaves the timer expired, so that the next fixed step adds one more.
  void CatchUpHearts();
  // At a resume: credits exactly the hearts the time in the background earned, up to 5, and the
  // timer goes on with what is left of the wait under way.
  void CatchUpBackgroundTime();
  void LoadLocal();
  void LoadDailyGiftStatus();
  void SaveLocal();

  GCryptValue<int> m_cvClover;
  GCryptValue<int> m_cvHeart;
  GCryptValue<int> m_cvBerry;
  GCryptValue<int> m_cvChestnut;
  GCryptValue<float> m_cvNutPoint;
  GCryptValue<std::string> m_cvMyLanguage;
  GCryptValue<int> m_cvRewardDelay;
  GCryptValue<std::string> m_cvRewardDay;
  GCryptValue<int> m_cvDailyGiftCnt;
  GCryptValue<std::string> m_cvStrDailyGift;
  GCryptValue<int> m_cvFreeRewardGetNum;
  GCryptValue<int> m_cvLabComplteCnt;
  GCryptValue<int> m_cvTutorialProceed;
  std::array<GCryptValue<int>, kLabMadeCount> m_cvLabMade;
  std::array<GCryptValue<int>, kTutorialStageCount> m_cvTutorialStage;
  GCryptValue<int> m_cvUseFreeRouletteCount;
  GCryptValue<int> m_cvUseRouletteCount;
  GCryptValue<std::string> m_cvFreeSpinDay;
  bool m_IsBgmMute = false;
  bool m_IsSfxMute = false;
  bool m_IsPush = false;
  bool m_IsFirstPlay = false;
  bool m_IsAvailableFreeSpin = false;
  bool m_IsLabPopOut = false;
  bool m_IsBattlePopOut = false;
  int m_nNowlevel = 0;
  PRemainTime m_heartTime;
};

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/PConfig.h"
#include "framework/GSingletonMono.h"
#include "framework/PRemainTime.h"
#include "meta/PBattleZoneStatus.h"
#include "meta/PCryptField.h"
#include "meta/PEventTime.h"

// The battle zone: for clovers the pets fight on their own for a battle of twenty minutes. Every
// 150 s a result is drawn, won or lost with a chance that depends on the pets' activity (0 to 5),
// and every 240 s the activity drops by one; the player can buy it back up. A win carries a reward
// from the battle-zone table. Results wait on the timeline until a win is collected by mail or a
// defeat dismissed, across any number of battles.
//
// The battle's schedule is a list of timed events, each due a number of seconds after the start.
// On every fixed step each event that is due fires in list order, so a battle resumed late (the
// game was closed) fires every due activity drop before every due result: those results are all
// drawn with the lowered activity.
class PBattleZoneManager : public GSingletonMono<PBattleZoneManager> {
 public:
  static constexpr std::string_view kKeyIsOpenPopup = "tkw_btz_isOpenPopup";
  static constexpr std::string_view kKeyListEvent = "tkw_btz_listEvent";
  static constexpr std::string_view kKeyList = "tkw_btz_list";
  static constexpr std::string_view kKeyActivity = "tkw_btz_activity";
  static constexpr std::string_view kKeyIsPlay = "tkw_btz_isPlay";
  static constexpr std::string_view kKeyStartTime = "tkw_btz_startTime";
  static constexpr std::string_view kKeyTimer = "tkw_btz_timer";
  static constexpr std::string_view kKeyFacebookCount = "tkw_btz_facebookCount";
  static constexpr std::string_view kKeyNotification = "BattleZoneNotification";
  static constexpr int kMaxActivity = PConfig::BATTLEZONE_ACTIVITY_DEFAULT;
  static constexpr int kMaxFacebookCount = 3;

  // What a purchase of the screen came to.
  enum class E_PAY {
    Paid,
    NotEnough,  // too few clovers: nothing is taken
    Refused,    // not now (a battle runs, none runs, or the activity is full): nothing is taken
  };

  bool changed = false;

  // Kept between 0 and 5.
  int activity() const { return m_cvActivity.value(); }
  void activity(int value);
  bool IsPlay() const { return m_cvPlay.value(); }
  void IsPlay(bool value);
  bool isOpenPopup() const { return m_cvOpenPopup.value(); }
  void isOpenPopup(bool value);
  // Each invitation lengthens the next battle by 300 s.
  int facebookCount() const { return m_cvFacebookCount.value(); }
  void facebookCount(int value);

  const std::vector<PEventTime>& listEvent() const { return m_listEvent; }

  // The fight button: takes the start price and starts a battle; while one runs it does nothing.
  E_PAY Fight();
  // The activity button: while a battle runs below full activity, takes the price of one level
  // and raises the activity by one.
  E_PAY RaiseActivity();

  // Starts a battle unless one runs: its end, its notice and its schedule.
  void StartBattle();
  // The time left of the running battle as "mm:ss"; "00:00" when none runs.
  std::string GetRemainBattleTime() const;
  // The results not seen yet (the HUD's badge).
  int GetNewCount() const;
  // Every result counts as seen.
  void HideNew();
  int GetStatusCount() const { return static_cast<int>(m_listStatus.size()); }
  // The result at the position, oldest first; none past the end.
  const PBattleZoneStatus* GetStatus(int nSeq) const;
  // Removes the result at the position; a position past the end removes nothing.
  void RemoveStatus(int nSeq);
  // Posts the reward of the win at the position to the mail box and removes the win; false, with
  // nothing posted, when no win is there.
  bool ReceiveWin(int nSeq);

  // The win draw at the current activity.
  bool isWin() const;
  // Draws one result, with its message and, for a win, its reward.
  void AddBattleResult();
  // Ends the battle; its results stay.
  void EndOfPlay();

  // Schedules the end-of-battle notice again for the time left, while a battle runs.
  void Notification();
  void _AddNotification(int fireAfterSec);
  void _RemoveNotification();
  static std::string_view _GetPlayerPrefsID() { return kKeyNotification; }

  // A stored activity or invitation count out of its range is brought into it, with a debug line.
  void Load(bool cloud);
  bool Save(bool cloud);

 protected:
  void FixedUpdate() override;

 private:
  // Pays the clovers when the balance holds them.
  static bool Pay(int clovers);
  void Fire(const PEventTime& event);

  std::vector<PEventTime> m_listEvent;
  std::vector<PBattleZoneStatus> m_listStatus;
  PRemainTime startTime;
  PRemainTime timer;
  PCryptField<int> m_cvActivity{kMaxActivity};
  PCryptField<bool> m_cvPlay;
  // IsPlay in the clear, for the check of every fixed step: reading a protected value draws from
  // the game's random source, which the levels' play must not feel while no battle runs.
  bool m_IsRunning = false;
  PCryptField<bool> m_cvOpenPopup;
  PCryptField<int> m_cvFacebookCount;
};

#pragma once

#include "MailRunFixture.h"
#include "meta/PBattleZoneManager.h"
#include "platform/ScriptedNotifications.h"

// Runs of the game on one save folder with the battle zone in the save cycle, and the device
// clock moved as the player's time passes.
class BattleZoneRunFixture : public MailRunFixture {
 protected:
  BattleZoneRunFixture() {
    PStorage::Join(PStorage::BattleZone, PStorage::SavedMember<PBattleZoneManager>());
  }

  static PBattleZoneManager& zone() { return PBattleZoneManager::Inst(); }
  // The clock moves on by the seconds, then one fixed step runs.
  void Pass(double seconds) {
    engine().clock().Advance(seconds);
    Step();
  }
  // A battle started with the clovers it costs.
  void StartPaidBattle() {
    profile().Clover(PConfig::BATTLEZONE_START_BY_CLOVER);
    ASSERT_EQ(zone().Fight(), PBattleZoneManager::E_PAY::Paid);
  }
  const std::vector<platform::ScriptedNotifications::Entry>& scheduled() {
    return engine().services().scriptedNotifications().scheduled();
  }
  int Wins() {
    int wins = 0;
    for (int i = 0; i < zone().GetStatusCount(); ++i) {
      wins += zone().GetStatus(i)->isWin() ? 1 : 0;
    }
    return wins;
  }
};

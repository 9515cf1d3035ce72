#pragma once

#include "meta/ui/PUIBattleZoneNode.h"

// A won battle on the timeline: its message, the reward's icon and amount, and the button that
// sends the reward to the mail box.
class PUIBattleZoneWin : public PUIBattleZoneNode {
 public:
  static constexpr const char* kTemplate = "Prefabs/Popup/WorldMap/BattleZone Timeline (Win)";

  PUIBattleZoneWin();

  platform::Ref<platform::GameObject> tmIcon;
  platform::Ref<platform::Label> lbCount;

  void Init(int seq, const PBattleZoneStatus& status, std::function<void()> cbConfirm);
  // Gives the reward's icon back to the pool.
  void Term();
  // Posts the reward by mail, tells the player to look in the mail box and removes the result;
  // a second press before the timeline is rebuilt does nothing.
  void OnReceive();

 private:
  platform::Ref<platform::GameObject> m_goIcon;
};

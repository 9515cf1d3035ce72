#pragma once

#include "data/PRoulette.h"
#include "framework/PUIPopup.h"
#include "platform/Label.h"
#include "platform/Object.h"

// The confirmation of a free reward claimed on the map: the prize, named as the roulette's wheel
// names it, went to the mail box. Closing it opens the ladder's list once.
class PUIPopupConfirmFreeReward : public PUIPopup {
 public:
  PUIPopupConfirmFreeReward() : PUIPopup("OnClose") {}

  // The roulette row whose display name names the prize.
  const PRoulette* picked = nullptr;
  platform::Ref<platform::Label> rewardMsg;

  // The roulette row naming the item type; -1 for a type no row names.
  static int RowOf(int itemType);
  void OnClose();

 protected:
  void OnEnable() override;
  void OnBackKey() override { OnClose(); }
};

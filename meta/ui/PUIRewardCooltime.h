#pragma once

#include "framework/PUIPopup.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "worldmap/PHudFreeReward.h"

// The notice of a press on the free-reward button while its wait runs: it shows the button's
// countdown as it runs down.
class PUIRewardCooltime : public PUIPopup {
 public:
  PUIRewardCooltime() : PUIPopup("OnClose") {}

  platform::Ref<platform::Label> TimeLabel;
  platform::Ref<PHudFreeReward> freeReward;

  void OnClose();

 protected:
  void OnEnable() override;
  void Update() override;
  void OnBackKey() override { OnClose(); }
};

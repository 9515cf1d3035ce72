#pragma once

#include "framework/PUIPopup.h"
#include "platform/Label.h"
#include "platform/Object.h"

// The daily gift board of the world map: seven day slots read again from the profile each time
// the board is shown, after the gift of the day was added when one is due, and the countdown to
// the next gift.
class PUIPopupDailyGift : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";
  static constexpr const char* kNodePath = "Animation/Gift List/Day-";

  PUIPopupDailyGift() : PUIPopup(kEscapeFunc) {}

  platform::Ref<platform::Label> nextRewardCounting;

  void OnClose() { Hide(); }
  void NextRewardTime();

 protected:
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void InitNodes();
};

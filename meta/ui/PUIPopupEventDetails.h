#pragma once

#include <string>

#include "meta/ui/PUIPopupEventRewards.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Sprite.h"

// The details of one dated event: its description, its period, its title picture and its
// rewards, or locked slots for an event without rewards.
class PUIPopupEventDetails : public PUIPopupEventRewards {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";
  static constexpr const char* kTitlePath = "Atlas/Popup/v3 Worldmap/HUD Popup/Events/Event List/";

  PUIPopupEventDetails() : PUIPopupEventRewards(kEscapeFunc) {}

  platform::Ref<platform::Label> EventDesc;
  platform::Ref<platform::Label> EventPeriod;
  platform::Ref<platform::Sprite> titleImg;

  void SetEventDesc(const std::string& Desc, const std::string& Period);
  void SetTitleImg(const std::string& eventName);
  // Shows the rewards of the manager's event eventNum; an event the manager does not have shows
  // locked slots.
  void showItemList(int eventNum);
  void NoRewardList();
  void OnClose() { Hide(); }

 protected:
  void OnEnable() override;
};

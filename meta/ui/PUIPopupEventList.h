#pragma once

#include <string>

#include "framework/PUIPopup.h"
#include "platform/Grid.h"
#include "platform/Object.h"

// The list of the dated events on the map: a row per event, each opening the event's details.
class PUIPopupEventList : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";
  static constexpr const char* kLevelClear = "GameEvent (Level Clear)";
  static constexpr const char* kGetFlower = "GameEvent (Get Flower)";
  static constexpr const char* kInfinityHeart = "GameEvent (Infinity Heart)";

  PUIPopupEventList() : PUIPopup(kEscapeFunc) {}

  platform::Ref<platform::Grid> Grid;

  // Shows the details of the event of the row's name; another name does nothing.
  void OnClickDetail(const std::string& currentEvent);
  void OnClose() { Hide(); }

 protected:
  void OnEnable() override;
};

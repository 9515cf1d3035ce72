#pragma once

#include <string>

#include "framework/PUIPopup.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Object.h"

// The prize of a roulette spin: the item's icon with its name and count, or the miss.
class PUIPopupRouletteResult : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  PUIPopupRouletteResult();

  platform::Ref<platform::Label> lbMsg;
  platform::Ref<platform::GameObject> goGetItem;
  platform::Ref<platform::GameObject> goEmptyItem;
  platform::Ref<platform::GameObject> tmIcon;
  platform::Ref<platform::GameObject> goIcon;

  void Init(bool isSuccess, int type, const std::string& itemName, int count);
  // Hides the popup and gives the icon back to its pool.
  void OnClose();

 protected:
  void OnBackKey() override { OnClose(); }

 private:
  void ReleaseIcon();
};

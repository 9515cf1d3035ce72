#pragma once

#include "framework/PUIPopup.h"

// The notice that new quests have opened: yes shows the quest popup, no only closes the notice.
class PUIPopupQuestNotify : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnNo";

  PUIPopupQuestNotify();

  void OnYes();
  void OnNo() { Hide(); }

 protected:
  void OnBackKey() override { OnNo(); }
};

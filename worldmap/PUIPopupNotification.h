#pragma once

#include <functional>
#include <string>

#include "framework/PUIPopup.h"
#include "platform/Label.h"
#include "platform/Object.h"

namespace platform {
class TemplateRegistry;
}

// The map's yes/no notice of the HUD's one-time announcements (a feature opens, new recipes wait).
// Yes runs its yes answer and closes it; no, its close button and the back key run the no answer
// and close it. Either answer may be none. It keeps its answers until the next Init.
class PUIPopupNotification : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  PUIPopupNotification();

  platform::Ref<platform::Label> lbMsg;
  std::function<void()> cbYes;
  std::function<void()> cbNo;

  void Init(const std::string& msg, std::function<void()> yes, std::function<void()> no);
  void OnYes();
  void OnClose();

  // The notice's object template, in place of the registry's plain one.
  static void RegisterTemplate(platform::TemplateRegistry& registry);

 protected:
  void OnBackKey() override { OnClose(); }
};

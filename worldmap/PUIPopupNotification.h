#pragma once

#include <functional>
#include <string>

#include "framework/PUIPopup.h"
#include "platform/Label.h"
#include "platform/Object.h"

namespace platform {
class TemplateRegistry;
}

// The yes/no notice of the map's one-time announcements: a message, a yes that runs its callback
// and a no (also the back key) that runs its own; either callback may be none. It keeps the last
// callbacks until the next Init.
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

  // Its object template in the map's popup registry.
  static void RegisterTemplate(platform::TemplateRegistry& registry);

 protected:
  void OnBackKey() override { OnClose(); }
};

/*
 * Keeps a pair of answers for a yes/no question and runs the matching one before hiding. Init only
 * fills in the message and the answers; showing the notice is left to its caller. The template
 * built here wires the two buttons to the messages that the constructor and the base class listen
 * for.
 */
#include "worldmap/PUIPopupNotification.h"

#include <utility>

#include "framework/PUILayout.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "worldmap/PWorldMapPopup.h"

PUIPopupNotification::PUIPopupNotification() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnYes", [this] { OnYes(); });
}

void PUIPopupNotification::Init(const std::string& msg, std::function<void()> yes,
                                std::function<void()> no) {
  if (lbMsg) {
    lbMsg->SetText(msg);
  }
  cbYes = std::move(yes);
  cbNo = std::move(no);
}

void PUIPopupNotification::OnYes() {
  // The answer may show another popup or Init this one again: it runs on a copy.
  if (const std::function<void()> yes = cbYes) {
    yes();
  }
  Hide();
}

void PUIPopupNotification::OnClose() {
  // Copied for the same reason as in OnYes; an empty function tests false and is skipped.
  if (const std::function<void()> no = cbNo) {
    no();
  }
  Hide();
}

void PUIPopupNotification::RegisterTemplate(platform::TemplateRegistry& registry) {
  using namespace PUILayout;
  // Registered under the path the popup table gives for Notification, so creating that popup by
  // its path yields this window.
  registry.Register(
      std::string(PWorldMapPopup::Of(PWorldMapPopup::E_ID::Notification).path),
      Window("Popup (Notice)", [](platform::GameObject& root) {
        auto& notice = root.AddComponent<PUIPopupNotification>();
        notice.lbMsg = AddLabel(root, "Label (Message)", {0, 60, 0}, {}, kSmallBody);
        AddPopupButton(root, root, "Button (Yes)", {-130, -70, 0}, "Popup_OK", "OnYes");
        AddPopupButton(root, root, "Button (No)", {130, -70, 0}, "Popup_Cancel", kEscapeFunc);
      }));
}

#include "worldmap/PUIPopupNotification.h"

#include "framework/PUILayout.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "worldmap/PWorldMapPopup.h"

namespace {

void Build(platform::GameObject& root) {
  using namespace PUILayout;
  auto& popup = root.AddComponent<PUIPopupNotification>();
  popup.lbMsg = AddLabel(root, "Label (Message)", {0, 50, 0}, {}, kBody);
  AddPopupButton(root, root, "Button (Yes)", {-130, -60, 0}, "Notification_Yes", "OnYes");
  AddPopupButton(root, root, "Button (No)", {130, -60, 0}, "Notification_No",
                 PUIPopupNotification::kEscapeFunc);
}

}  // namespace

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
  if (cbYes) {
    cbYes();
  }
  Hide();
}

void PUIPopupNotification::OnClose() {
  if (cbNo) {
    cbNo();
  }
  Hide();
}

void PUIPopupNotification::RegisterTemplate(platform::TemplateRegistry& registry) {
  PWorldMapPopup::Register(registry, PWorldMapPopup::E_ID::Notification,
                           PUILayout::Window("Popup (Notice)", Build));
}

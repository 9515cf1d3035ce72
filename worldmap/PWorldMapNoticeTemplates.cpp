#include "worldmap/PWorldMapNoticeTemplates.h"

#include <string>
#include <utility>

#include "framework/PUILayout.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "worldmap/PUIPopupLevelMaxClear.h"
#include "worldmap/PWorldMapPopup.h"

namespace {

using platform::GameObject;
using E_ID = PWorldMapPopup::E_ID;
using namespace PUILayout;

void BuildLevelMaxClear(GameObject& root) {
  root.AddComponent<PUIPopupLevelMaxClear>();
  AddLabel(root, "Label (Title)", {0, 110, 0}, "LevelMaxClear_Title", kTitle);
  AddLabel(root, "Label (Message)", {0, 10, 0}, "LevelMaxClear_Text", kSmallBody);
  AddPopupButton(root, root, "Button (OK)", {0, -100, 0}, "Popup_OK",
                 PUIPopupLevelMaxClear::kEscapeFunc);
}

void BuildConfirmItemPurchase(GameObject& root) {
  // A notice that only closes: its back-key method hides it, and so does its button.
  const std::string close(PWorldMapPopup::Of(E_ID::ConfirmItemPurchase).backKeyFunc);
  root.AddComponent<PUIPopup>(close);
  AddLabel(root, "Label (Text)", {0, 50, 0}, "ItemPurchase_Done", kSmallBody);
  AddPopupButton(root, root, "Button (OK)", {0, -60, 0}, "Popup_OK", close);
}

void Register(platform::TemplateRegistry& registry, E_ID popup,
              platform::TemplateRegistry::Builder builder) {
  registry.Register(std::string(PWorldMapPopup::Of(popup).path), std::move(builder));
}

}  // namespace

void RegisterNoticeTemplates(platform::TemplateRegistry& registry) {
  Register(registry, E_ID::LevelMaxClear, Window("Popup (Notice)", BuildLevelMaxClear));
  Register(registry, E_ID::ConfirmItemPurchase, Window("Popup (Notice)", BuildConfirmItemPurchase));
}

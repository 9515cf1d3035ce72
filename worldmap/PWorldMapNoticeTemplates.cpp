/*
 * Builds the contents of six world map notices and registers them as object templates. A builder
 * gets the popup's root object, puts the popup component on it and adds text labels and buttons; a
 * button is given the name of the method it runs as a string. RegisterNoticeTemplates passes the
 * builders on without running them, wrapped in a window, and PWorldMapPopup supplies the path they
 * are registered under.
 */
#include "worldmap/PWorldMapNoticeTemplates.h"

#include <string>
#include <utility>

#include "framework/PUILayout.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "worldmap/PUIPopupFBConnetCheck.h"
#include "worldmap/PUIPopupFBNeedConnection.h"
#include "worldmap/PUIPopupFBShared.h"
#include "worldmap/PUIPopupLevelMaxClear.h"
#include "worldmap/PWorldMapPopup.h"

namespace {

using platform::GameObject;
using E_ID = PWorldMapPopup::E_ID;
using namespace PUILayout;

// The button's method name comes from the component's own constant, while the back key's comes
// from the popup's row ("OnConfirm"). Nothing here ties the two together, so check both when
// renaming.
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
  // The component and the button take the same string from the row, "OnClose" here, so a change in
  // the row reaches both.
  root.AddComponent<PUIPopup>(close);
  AddLabel(root, "Label (Text)", {0, 50, 0}, "ItemPurchase_Done", kSmallBody);
  AddPopupButton(root, root, "Button (OK)", {0, -60, 0}, "Popup_OK", close);
}

// --- The social network's answers ---

// A notice that only closes: its back-key method hides it, and so does its OK.
void BuildFBConnected(GameObject& root) {
  const std::string close(PWorldMapPopup::Of(E_ID::FBConnected).backKeyFunc);
  root.AddComponent<PUIPopup>(close);
  AddLabel(root, "Label (Text)", {0, 50, 0}, "FB_Connected_Text", kSmallBody);
  AddPopupButton(root, root, "Button (OK)", {0, -60, 0}, "Popup_OK", close);
}

void BuildFBConnectCheck(GameObject& root) {
  auto& check = root.AddComponent<PUIPopupFBConnetCheck>();
  // Makes one of the two possible answers. The button sits in the group, but its second object
  // stays the root, because that is where the popup component with the named method lives.
  const auto message = [&root](std::string name, std::string key, std::string button) {
    GameObject& group = Child(root, std::move(name));
    AddLabel(group, "Label (Text)", {0, 50, 0}, std::move(key), kSmallBody);
    AddPopupButton(group, root, "Button (OK)", {0, -60, 0}, "Popup_OK", std::move(button));
    // Both answers start hidden, so the popup shows no result until one group is activated through
    // goSuccess or goFailed.
    group.SetActive(false);
    return platform::Ref<GameObject>(group);
  };
  check.goSuccess = message("Success", "FB_ConnectCheck_Success", check.kSuccessFunc);
  check.goFailed = message("Failed", "FB_ConnectCheck_Failed", check.kFailedFunc);
}

// The sole button is Cancel, so this notice offers no way to connect from here.
void BuildFBNeedConnection(GameObject& root) {
  root.AddComponent<PUIPopupFBNeedConnection>();
  AddLabel(root, "Label (Text)", {0, 50, 0}, "FB_NeedConnection_Text", kSmallBody);
  AddPopupButton(root, root, "Button (Cancel)", {0, -60, 0}, "Popup_Cancel",
                 PUIPopupFBNeedConnection::kEscapeFunc);
}

void BuildFBShared(GameObject& root) {
  root.AddComponent<PUIPopupFBShared>();
  AddLabel(root, "Label (Text)", {0, 50, 0}, "FB_Shared_Text", kSmallBody);
  AddPopupButton(root, root, "Button (OK)", {0, -60, 0}, "Popup_OK", PUIPopupFBShared::kEscapeFunc);
}

}  // namespace

// The window name is the same for these notices; what tells the templates apart is the path in the
// row of their E_ID.
void RegisterNoticeTemplates(platform::TemplateRegistry& registry) {
  PWorldMapPopup::Register(registry, E_ID::LevelMaxClear,
                           Window("Popup (Notice)", BuildLevelMaxClear));
  PWorldMapPopup::Register(registry, E_ID::ConfirmItemPurchase,
                           Window("Popup (Notice)", BuildConfirmItemPurchase));
  PWorldMapPopup::Register(registry, E_ID::FBConnected, Window("Popup (Notice)", BuildFBConnected));
  PWorldMapPopup::Register(registry, E_ID::FBConnectCheck,
                           Window("Popup (Notice)", BuildFBConnectCheck));
  PWorldMapPopup::Register(registry, E_ID::FBNeedConnection,
                           Window("Popup (Notice)", BuildFBNeedConnection));
  PWorldMapPopup::Register(registry, E_ID::FBShared, Window("Popup (Notice)", BuildFBShared));
}

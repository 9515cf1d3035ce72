/*
 * Builds the contents of the option popup and its related notices in code and registers them by
 * popup id. Each builder adds the popup's component to the root first, then creates labels,
 * buttons and switches and hands the component those it must change later. Buttons reach the
 * component by message name, so a name given here must match one the component registers. The
 * small helpers on top keep rows, sizes and text styles alike.
 */
#include "worldmap/PUIPopupAppOptionTemplates.h"

#include <string>
#include <utility>

#include "framework/PUILayout.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/TemplateRegistry.h"
#include "platform/Toggle.h"
#include "worldmap/PUIPopupAppOption.h"
#include "worldmap/PUIPopupCloudService.h"
#include "worldmap/PUIPopupGameNotice.h"
#include "worldmap/PWorldMapPopup.h"

namespace {

using platform::GameObject;
using E_ID = PWorldMapPopup::E_ID;
using namespace PUILayout;

// Width and height of a switch's touch area.
constexpr platform::Vec2 kToggle = {110, 56};
constexpr Look kToggleText = {300, 30};
constexpr platform::Vec2 kWideButton = {320, 80};
constexpr Look kWideButtonText = {300, 24};
// The title of a small notice, whose close button sits beside it.
constexpr Look kNoticeTitle = {400, 34};

// A notice's title row: the title and the round close button at its right end.
platform::Label& AddNoticeTitle(GameObject& root, float y, std::string key) {
  platform::Label& title = AddLabel(root, "Label (Title)", {0, y, 0}, std::move(key), kNoticeTitle);
  // Half the title, a gap of 12 and half the button: with the title 400 wide, the button's near
  // edge lies 200 + 12 = 212 from the centre.
  const float x = kNoticeTitle.width / 2 + 12 + kCloseButton.x / 2;
  // The click handler holds a Ref to the root, so a click after the popup is gone sends nothing.
  // "OnClose" has to be a message the popup on this root answers.
  AddButton(
      root, "Button (Close)", {x, y, 0},
      [popup = platform::Ref<GameObject>(root)] {
        if (popup) {
          popup->SendMessage("OnClose");
        }
      },
      kCloseButton, "Button (Close)");
  return title;
}

// A switch row: its name on the left, the switch on the right.
platform::Toggle& AddToggleRow(GameObject& parent, const std::string& name, float y,
                               std::string key) {
  // The row is an object of its own, so label and switch are placed relative to it and only y
  // differs between rows.
  GameObject& row = Child(parent, "Toggle (" + name + ")", {0, y, 0});
  platform::Label& label = AddLabel(row, "Label", {-90, 0, 0}, std::move(key), kToggleText);
  label.alignment = platform::Label::Alignment::Left;
  GameObject& toggle = Child(row, "Toggle", {170, 0, 0});
  // The hit area sits on the same object as the toggle and gives it its touchable size.
  toggle.AddComponent<platform::HitArea>(kToggle);
  return toggle.AddComponent<platform::Toggle>();
}

void AddWideButton(GameObject& root, std::string name, platform::Vec3 at, std::string key,
                   std::string message) {
  AddPopupButton(root, root, std::move(name), at, std::move(key), std::move(message), kWideButton,
                 kWideButtonText);
}

void BuildAppOption(GameObject& root) {
  auto& option = root.AddComponent<PUIPopupAppOption>();
  AddTitleRow(root, root, 400, "Option_Title");
  option.toggleMusic = AddToggleRow(root, "Music", 300, "Option_Music");
  option.toggleSound = AddToggleRow(root, "Sound", 230, "Option_Sound");
  option.togglePush = AddToggleRow(root, "Push", 160, "Option_Push");
  // Binding has to follow the three assignments above: BindToggles skips empty references, and a
  // switch bound too early would never reach the profile.
  option.BindToggles();
  // Two columns for buttons 320 wide: centred at -170 and 170, their inner edges lie at -10 and
  // 10, which leaves a gap of 20.
  constexpr float kLeft = -170;
  constexpr float kRight = 170;
  AddWideButton(root, "Button (Language)", {kLeft, 60, 0}, "Option_Language", "OnClickLanguage");
  AddWideButton(root, "Button (Coupon)", {kRight, 60, 0}, "Option_Coupon", "OnClickCoupon");
  AddWideButton(root, "Button (Privacy)", {kLeft, -40, 0}, "Option_Privacy", "OnClickPrivacy");
  AddWideButton(root, "Button (Terms)", {kRight, -40, 0}, "Option_Terms", "OnClickTerms");
  AddWideButton(root, "Button (FanPage)", {kLeft, -140, 0}, "Option_FanPage", "OnClickFanPage");
  AddWideButton(root, "Button (Support)", {kRight, -140, 0}, "Option_Support", "OnClickSupport");
  AddWideButton(root, "Button (CloudSave)", {kLeft, -240, 0}, "Option_CloudSave",
                "OnClickCloudSave");
  AddWideButton(root, "Button (CloudLoad)", {kRight, -240, 0}, "Option_CloudLoad",
                "OnClickCloudLoad");
  AddWideButton(root, "Button (Quit)", {0, -340, 0}, "Option_Title_Screen", "OnClickQuit");
  // Created without a text key, because the popup writes the version into it whenever it is
  // enabled.
  option.gameVersion = AddLabel(root, "Label (Version)", {0, -420, 0}, {}, kSmallBody);
}

void BuildCloudService(GameObject& root) {
  auto& cloud = root.AddComponent<PUIPopupCloudService>();
  // The key is only a starting text: the popup's type begins as Total, so the first request sets
  // the message for save or load.
  cloud.uiLabelMsg = AddLabel(root, "Label (Message)", {0, 90, 0}, "Cloud_save", kBody);
  // Every panel starts inactive; the popup's state begins as Total, so the first real state always
  // switches its own panel on.
  const auto panel = [&root](std::string name, std::string key) -> GameObject& {
    GameObject& group = Child(root, std::move(name));
    AddLabel(group, "Label", {0, 10, 0}, std::move(key), kSmallBody);
    group.SetActive(false);
    return group;
  };
  cloud.goProceed = panel("Proceed", "Cloud_proceed");
  cloud.goCloudFail = panel("Fail", "Cloud_fail");
  cloud.goCloudSuccess = panel("Success", "Cloud_success");
  AddPopupButton(root, root, "Button (OK)", {0, -90, 0}, "Popup_OK", "OnClickOK");
}

// A notice of a page: its title, a line about it, and a button to the page.
std::function<void(GameObject&)> PageNotice(std::string prefix, std::string setting) {
  // The strings are moved into the returned function because it runs after PageNotice has
  // returned. The prefix forms the text keys: "Privacy" gives "Privacy_Title", "Privacy_Text" and
  // "Privacy_Open".
  return [prefix = std::move(prefix), setting = std::move(setting)](GameObject& root) {
    // The link is tied to the same message that the open button below sends; the setting names the
    // page's address.
    root.AddComponent<PUIPopupPageNotice>().AddLink("OnClickOpen", setting);
    AddNoticeTitle(root, 120, prefix + "_Title");
    AddLabel(root, "Label (Message)", {0, 30, 0}, prefix + "_Text", kSmallBody);
    AddWideButton(root, "Button (Open)", {0, -80, 0}, prefix + "_Open", "OnClickOpen");
  };
}

void BuildGameNotice(GameObject& root) {
  auto& notice = root.AddComponent<PUIPopupGameNotice>();
  // Each link's message name is repeated by one of the two buttons below, and a mismatch would
  // leave that button without effect.
  notice.AddLink("OnClickFanPage", "fan_page_url");
  notice.AddLink("OnClickDevNotes", "dev_notes_url");
  // The title gets no key here; the label is handed to the notice as updateTile.
  notice.updateTile = AddNoticeTitle(root, 130, {});
  AddLabel(root, "Label (Message)", {0, 40, 0}, "GameNotice1_Text", kSmallBody);
  AddWideButton(root, "Button (FanPage)", {-170, -70, 0}, "Option_FanPage", "OnClickFanPage");
  AddWideButton(root, "Button (DevNotes)", {170, -70, 0}, "GameNotice_DevNotes", "OnClickDevNotes");
}

void Register(platform::TemplateRegistry& registry, E_ID popup, std::string window,
              std::function<void(GameObject&)> content) {
  // Wraps the content builder in the named window, so the builders above only add what goes inside
  // the frame.
  PWorldMapPopup::Register(registry, popup, Window(std::move(window), std::move(content)));
}

}  // namespace

void RegisterAppOptionTemplates(platform::TemplateRegistry& registry) {
  Register(registry, E_ID::AppOption, "Popup (Option)", BuildAppOption);
  // The popups from here on share the small notice window and differ only in their content.
  Register(registry, E_ID::CloudService, "Popup (Notice)", BuildCloudService);
  Register(registry, E_ID::Privacy, "Popup (Notice)", PageNotice("Privacy", "privacy_policy_url"));
  Register(registry, E_ID::TermsService, "Popup (Notice)",
           PageNotice("Terms", "terms_of_service_url"));
  Register(registry, E_ID::GameNotice, "Popup (Notice)", BuildGameNotice);
}

#include "meta/ui/PMetaTemplates.h"

#include <functional>
#include <string>
#include <utility>

#include "framework/PUILayout.h"
#include "meta/ui/PBattleZoneTemplates.h"
#include "meta/ui/PEventTemplates.h"
#include "meta/ui/PFreeRewardTemplates.h"
#include "meta/ui/PItemShopTemplates.h"
#include "meta/ui/PLabTemplates.h"
#include "meta/ui/PQuestTemplates.h"
#include "meta/ui/PRouletteTemplates.h"
#include "meta/ui/PShopTemplates.h"
#include "meta/ui/PUIPopupDailyGiftTemplates.h"
#include "meta/ui/PUIPopupMailBox.h"
#include "meta/ui/PUIPopupMailBoxConfirm.h"
#include "meta/ui/PUIPopupMailBoxNode.h"
#include "meta/ui/PUIScrollList.h"
#include "platform/ClipArea.h"
#include "platform/GameObject.h"
#include "platform/Grid.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/TemplateRegistry.h"
#include "worldmap/PWorldMapPopup.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using E_ID = PWorldMapPopup::E_ID;
using namespace PUILayout;

// The mail box's list: rows of a mail each, as many as the list's window shows.
constexpr Vec2 kList = {600, 620};
constexpr Vec2 kRow = {580, 110};
constexpr float kRowPitch = 124;
// The item icons are made at their full size; in a row they are drawn smaller.
constexpr float kIconScale = 0.7f;
constexpr Vec2 kGetButton = {110, 64};
constexpr Look kRowTitle = {270, 22};
constexpr Look kRowCount = {60, 28};
constexpr Look kGetText = {100, 24};

// A group under the popup holding one button that sends the message to the popup.
GameObject& AddButtonGroup(GameObject& popup, std::string name, float y, std::string key,
                           std::string message) {
  GameObject& group = Child(popup, std::move(name), {0, y, 0});
  AddPopupButton(group, popup, "Button", {}, std::move(key), std::move(message));
  return group;
}

void BuildMailBox(GameObject& root) {
  auto& popup = root.AddComponent<PUIPopupMailBox>();
  AddTitleRow(root, root, 400, "PopMail_title");
  GameObject& view = Child(root, "Scroll View", {0, 20, 0});
  AddSprite(view, "Panel (List)", kList);
  view.AddComponent<platform::ClipArea>(kList);
  GameObject& rows = Child(view, "Grid", {0, kList.y / 2 - kRowPitch / 2, 0});
  auto& grid = rows.AddComponent<platform::Grid>();
  grid.arrangement = platform::Grid::Arrangement::Vertical;
  grid.cellHeight = kRowPitch;
  popup.grid = grid;
  view.AddComponent<platform::HitArea>(kList);
  popup.scroll = view.AddComponent<PUIScrollList>(grid, kList.y);
  popup.tmEmptyMessage = Child(root, "Group (Empty)", {0, 20, 0});
  AddLabel(*popup.tmEmptyMessage, "Label (Empty)", {}, "PopMail_empty");
  popup.tmEmptyBtn =
      AddButtonGroup(root, "Group (Empty Button)", -390, "Popup_OK", PUIPopupMailBox::kEscapeFunc);
  popup.tmGetAllBtn = AddButtonGroup(root, "Group (Get All)", -390, "PopMail_getall", "OnGetAll");
}

// A row of the list: the item's icon, the source's title, the count and the take button.
void BuildMailRow(GameObject& root) {
  AddSprite(root, "Panel (Mail Row)", kRow);
  auto& node = root.AddComponent<PUIPopupMailBoxNode>();
  GameObject& icon = Child(root, "Location (Icon)", {-250, 0, 0});
  icon.transform().SetLocalScale({kIconScale, kIconScale, 1});
  node.tmIcon = icon;
  node.lbDesc = AddLabel(root, "Label (Desc)", {-68, 0, 0}, {}, kRowTitle);
  node.lbCount = AddLabel(root, "Label (Count)", {110, 0, 0}, {}, kRowCount);
  AddPopupButton(root, root, "Button (Get)", {220, 0, 0}, "PopMail_get", "OnGet", kGetButton,
                 kGetText);
}

void BuildMailBoxConfirm(GameObject& root) {
  auto& popup = root.AddComponent<PUIPopupMailBoxConfirm>();
  popup.lbMsg = AddLabel(root, "Label (Message)", {0, 50, 0}, "PopMail_recieved", kBody);
  AddPopupButton(root, root, "Button (OK)", {0, -60, 0}, "Popup_OK",
                 PUIPopupMailBoxConfirm::kEscapeFunc);
}

// A notice that only closes: its message over an OK button.
std::function<void(GameObject&)> Notice(E_ID id, std::string messageKey) {
  return Window("Popup (Notice)", [id, key = std::move(messageKey)](GameObject& root) {
    const std::string close(PWorldMapPopup::Of(id).backKeyFunc);
    root.AddComponent<PUIPopup>(close);
    AddLabel(root, "Label (Message)", {0, 50, 0}, key, kBody);
    AddPopupButton(root, root, "Button (OK)", {0, -60, 0}, "Popup_OK", close);
  });
}

// The cover over the map while a video is asked for: it takes every touch and says it waits. When
// no video comes it stays until the player closes it, by its button or the back key.
void BuildLoading(GameObject& root) {
  const std::string close(PWorldMapPopup::Of(E_ID::Loading).backKeyFunc);
  root.AddComponent<PUIPopup>(close);
  Backdrop(root, "Popup (Loading)");
  AddLabel(root, "Label (Message)", {}, "Popup_Loading", kBody);
  AddPopupButton(root, root, "Button (Close)", {0, -100, 0}, "Popup_Cancel", close);
}

}  // namespace

void RegisterMetaTemplates(platform::TemplateRegistry& registry) {
  PWorldMapPopup::Register(registry, E_ID::MailBox, Window("Popup (MailBox)", BuildMailBox));
  registry.Register(PUIPopupMailBoxNode::kTemplate, BuildMailRow);
  PWorldMapPopup::Register(registry, E_ID::MailBoxConfirm,
                           Window("Popup (Notice)", BuildMailBoxConfirm));
  // The notices after a reward went to the mail box: any reward, and a watched video's berry.
  PWorldMapPopup::Register(registry, E_ID::CheckMailBox,
                           Notice(E_ID::CheckMailBox, "PopMail_check"));
  PWorldMapPopup::Register(registry, E_ID::RandomAdsReward,
                           Notice(E_ID::RandomAdsReward, "PopMail_video"));
  PWorldMapPopup::Register(registry, E_ID::Loading, BuildLoading);
  RegisterLabTemplates(registry);
  RegisterQuestTemplates(registry);
  RegisterBattleZoneTemplates(registry);
  RegisterEventTemplates(registry);
  RegisterDailyGiftTemplates(registry);
  RegisterFreeRewardTemplates(registry);
  RegisterRouletteTemplates(registry);
  PShopTemplates::Register(registry);
  RegisterItemShopTemplates(registry);
}

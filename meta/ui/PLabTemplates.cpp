/*
 * Builds the laboratory screen and its two questions, and registers them under the paths of their
 * popup ids. The screen is a fixed column of rows, and each row holds a view for every state its
 * node can be in: locked, pending, finished or failed. The builders of these views store them in
 * the row's PUIPopupLabNode, and nothing here hides any, so choosing the one to show is left to
 * that component. Buttons in a row call their view directly, while those of the questions send
 * messages to the popup.
 */
#include "meta/ui/PLabTemplates.h"

#include <string>
#include <utility>

#include "data/PItemManager.h"
#include "framework/PUILayout.h"
#include "meta/ui/PUILabLock.h"
#include "meta/ui/PUILabPending.h"
#include "meta/ui/PUILabResult.h"
#include "meta/ui/PUIPopupLab.h"
#include "meta/ui/PUIPopupLabCloverConfirm.h"
#include "meta/ui/PUIPopupLabNode.h"
#include "meta/ui/PUIPopupLabUnlockConfirm.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "platform/TemplateRegistry.h"
#include "worldmap/PWorldMapPopup.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using E_ID = PWorldMapPopup::E_ID;
using namespace PUILayout;

constexpr Vec2 kRow = {600, 112};
// Rows are 112 high, so this pitch leaves a gap of 10 between them.
constexpr float kRowPitch = 122;
constexpr Vec2 kRowButton = {150, 70};
constexpr Vec2 kButtonIcon = {34, 34};
constexpr Vec2 kBar = {290, 26};
constexpr float kIconScale = 0.6f;
constexpr float kTextX = -40;
// Measured from the row's centre: the button, 150 wide, ends at 205 + 75 = 280, inside the row's
// half width of 300.
constexpr float kButtonX = 205;
constexpr Look kRowText = {330, 21};
constexpr Look kBarText = {120, 20};
constexpr Look kCountText = {80, 22};
constexpr Look kPriceText = {80, 26};

// A button of a row that runs the view's method.
template <class View>
GameObject& AddViewButton(GameObject& parent, std::string name, View& view, void (View::*method)(),
                          std::string key = {}) {
  // The button can outlive its view, so the lambda keeps a Ref and tests it before calling the
  // method through the pointer.
  GameObject& button = AddButton(
      parent, std::move(name), {kButtonX, 0, 0},
      [target = platform::Ref<View>(view), method] {
        if (target) {
          (target.get()->*method)();
        }
      },
      kRowButton);
  // Without a key the button stays bare, and the caller puts a price on it with AddPrice.
  if (!key.empty()) {
    AddLabel(button, "Label", {}, std::move(key), {kRowButton.x - 10, 24});
  }
  return button;
}

// A price on a button: the currency's icon and "x" the amount.
platform::Label& AddPrice(GameObject& button, std::string label, int currency) {
  return AddIconAmount(button, "Sprite (Icon)", PItemManager::IconSpriteName(currency), kButtonIcon,
                       std::move(label), {-40, 0, 0}, kPriceText);
}

void BuildLock(GameObject& root, PUIPopupLabNode& node) {
  // The lock stands beside "Release", not under it, so either can be hidden without touching the
  // other.
  GameObject& group = Child(root, "Lock");
  auto& lock = group.AddComponent<PUILabLock>();
  lock.lbLevel = AddLabel(group, "Label (Lock Msg)", {kTextX, 0, 0}, {}, kRowText);
  GameObject& button =
      AddViewButton(group, "Button (LabRelease)", lock, &PUILabLock::OnUnlockByBerry);
  lock.lbBerryQty = AddPrice(button, "Label (BerryQty)", PItemManager::Berry);
  node.lock = lock;
}

void BuildPending(GameObject& release, PUIPopupLabNode& node) {
  GameObject& group = Child(release, "Laboratory (Pending)");
  auto& pending = group.AddComponent<PUILabPending>();
  pending.lbMsg = AddLabel(group, "Label (Making Msg)", {kTextX, 26, 0}, {}, kRowText);
  GameObject& bar = Child(group, "Progress", {kTextX, -20, 0});
  AddSprite(bar, "Lab Progress", kBar);
  pending.progress = bar.AddComponent<platform::ProgressBar>();
  // The time is a child of the bar, so it moves and hides with it.
  pending.lbTime = AddLabel(bar, "Label (Time)", {}, {}, kBarText);
  GameObject& button = AddViewButton(group, "Button (GetNow)", pending, &PUILabPending::OnGetNow);
  pending.lbGetNow = AddPrice(button, "Label (GetNow)", PItemManager::Clover);
  node.pending = pending;
}

platform::Ref<PUILabResult> BuildResult(GameObject& release, std::string name, std::string msgKey,
                                        std::string label, std::string button,
                                        std::string buttonKey) {
  GameObject& group = Child(release, std::move(name));
  // The message key goes to the component and not to the label, which starts with no text. That
  // lets one view type serve both the finished and the failed state.
  auto& view = group.AddComponent<PUILabResult>(std::move(msgKey));
  view.lbMsg = AddLabel(group, std::move(label), {kTextX, 0, 0}, {}, kRowText);
  AddViewButton(group, std::move(button), view, &PUILabResult::OnAction, std::move(buttonKey));
  return view;
}

// A row of the list: the product with its amount and the view of each node state.
void BuildNode(GameObject& root) {
  AddSprite(root, "Panel (Lab Row)", kRow);
  auto& node = root.AddComponent<PUIPopupLabNode>();
  BuildLock(root, node);
  GameObject& release = Child(root, "Release");
  node.goRelease = release;
  GameObject& counter = Child(release, "Counter", {-240, 8, 0});
  GameObject& icon = Child(counter, "Location (Icon)");
  // An empty holder for the product's icon. The scale is set here, so whatever is put under it is
  // drawn at 0.6 of its size: 100 becomes 60.
  icon.transform().SetLocalScale({kIconScale, kIconScale, 1});
  node.tmIcon = icon;
  node.lbCount = AddLabel(counter, "Label (LabItem) Qty", {0, -38, 0}, {}, kCountText);
  GameObject& mark = Child(release, "New Release", {-240, 36, 0});
  AddSprite(mark, "Lab New", {96, 24});
  AddLabel(mark, "Label", {}, "PopLab_new", {92, 18});
  node.goNewRelease = mark;
  BuildPending(release, node);
  node.finish = BuildResult(release, "Laboratory (Finish)", "LabFinish", "Label (Recieve Msg)",
                            "Button (Recieve)", "PopLab_receive");
  node.fail = BuildResult(release, "Laboratory (Fail)", "LabFail", "Label (Fail Msg)",
                          "Button (Retry)", "PopLab_retry");
}

void BuildLab(GameObject& root) {
  auto& popup = root.AddComponent<PUIPopupLab>();
  // Centres the column: four rows, for example, would give 3 * 122 / 2 = 183 and stand at 183, 61,
  // -61 and -183. The title and the info line are placed from the same value, so they move out as
  // rows are added.
  const float top = (PUIPopupLab::kShownNodes - 1) * kRowPitch / 2;
  AddTitleRow(root, root, top + 120, "PopLab_title");
  // The lambda captures locals by reference, so AddPanel has to run it before this function
  // returns.
  AddPanel(root, "Animation", {0, 10, 0}, [&](GameObject& animation) {
    GameObject& grid = Child(Child(animation, "Panel (List)"), "Grid");
    // Row names count from 1 but positions from 0, hence k - 1 below.
    for (int k = 1; k <= PUIPopupLab::kShownNodes; ++k) {
      BuildNode(Child(grid, "LabItem-" + std::to_string(k), {0, top - (k - 1) * kRowPitch, 0}));
    }
  });
  popup.infomatoin = Child(root, "Info", {0, -top - 110, 0});
  AddLabel(*popup.infomatoin, "Label (Info)", {}, "PopLab_info", kSmallBody);
}

void BuildUnlockConfirm(GameObject& root) {
  root.AddComponent<PUIPopupLabUnlockConfirm>();
  AddLabel(root, "Label (Message)", {0, 60, 0}, "PopLab_unlock", kSmallBody);
  AddPopupButton(root, root, "Button (Yes)", {-130, -70, 0}, "Popup_OK", "OnYes");
  AddPopupButton(root, root, "Button (No)", {130, -70, 0}, "Popup_Cancel",
                 PUIPopupLabUnlockConfirm::kEscapeFunc);
}

void BuildCloverConfirm(GameObject& root) {
  auto& confirm = root.AddComponent<PUIPopupLabCloverConfirm>();
  // Unlike the unlock question, this one has no fixed key: the popup gets the label to write its
  // text.
  confirm.lbMsg = AddLabel(root, "Label (Message)", {0, 60, 0}, {}, kSmallBody);
  AddPopupButton(root, root, "Button (Yes)", {-130, -70, 0}, "Popup_OK", "OnYes");
  AddPopupButton(root, root, "Button (No)", {130, -70, 0}, "Popup_Cancel",
                 PUIPopupLabCloverConfirm::kEscapeFunc);
}

void Register(platform::TemplateRegistry& registry, E_ID popup, std::string window,
              platform::TemplateRegistry::Builder content) {
  // The template's name is the popup's path from PWorldMapPopup, so a popup is registered under
  // the same path its id stands for.
  registry.Register(std::string(PWorldMapPopup::Of(popup).path),
                    Window(std::move(window), std::move(content)));
}

}  // namespace

void RegisterLabTemplates(platform::TemplateRegistry& registry) {
  Register(registry, E_ID::Lab, "Popup (Lab)", BuildLab);
  Register(registry, E_ID::LabUnlockConfirm, "Popup (Notice)", BuildUnlockConfirm);
  Register(registry, E_ID::LabCloverConfirm, "Popup (Notice)", BuildCloverConfirm);
}

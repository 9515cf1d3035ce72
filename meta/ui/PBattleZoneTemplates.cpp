/*
 * Builds the battle zone's objects in code and registers a builder for each template. The screen's
 * builder adds the popup component first; the part builders then hang their objects under the root
 * and store in the popup the labels, grid and groups that it works with later. Timeline nodes are
 * templates of their own, and both kinds start from one shared body before adding their button.
 * The showcase figures are separate templates too, each a single sprite.
 */
#include "meta/ui/PBattleZoneTemplates.h"

#include <string>

#include "data/PItemManager.h"
#include "framework/PUILayout.h"
#include "meta/PBattleZoneManager.h"
#include "meta/ui/PUIBattleZoneDefeat.h"
#include "meta/ui/PUIBattleZoneFb.h"
#include "meta/ui/PUIBattleZoneWin.h"
#include "meta/ui/PUIPopupBattleZone.h"
#include "platform/ClipArea.h"
#include "platform/GameObject.h"
#include "platform/Grid.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/TemplateRegistry.h"
#include "puzzle/PTutorialTemplates.h"
#include "worldmap/PWorldMapPopup.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using namespace PUILayout;

constexpr Vec2 kTimeline = {600, 400};
constexpr Vec2 kNode = {580, 88};
// Ten more than a node's height of 88, which leaves a gap of 10 between neighbours.
constexpr float kNodePitch = 98;
constexpr Vec2 kNodeButton = {110, 40};
// A node's message runs across its top line, the reward and the button below it.
constexpr Look kNodeMsg = {520, 18};
// Heights of the two lines, measured from the node's centre. The node's edges are at 44 and -44,
// and a button 40 high at -20 spans 0 to -40, so it stays inside and clear of the message above.
constexpr float kNodeTop = 20;
constexpr float kNodeBottom = -20;
constexpr Look kNodeButtonText = {90, 20};
constexpr Look kCaption = {170, 24};
constexpr Vec2 kBar = {34, 22};
constexpr float kBarPitch = 40;
constexpr Vec2 kFigure = {120, 120};
constexpr Vec2 kMark = {56, 56};
constexpr Vec2 kPriceIcon = {32, 32};
constexpr Look kPrice = {60, 24};
constexpr float kIconScale = 0.6f;

// A price in clovers: the clover's icon and the amount beside it.
platform::Label& AddPrice(GameObject& parent, Vec3 position) {
  // The label returned is the amount's; both callers keep it in the popup.
  return AddIconAmount(parent, "Sprite (Clover)",
                       PItemManager::IconSpriteName(PItemManager::Clover), kPriceIcon,
                       "Label (Clover)", position, kPrice);
}

// Leaves two empty places, 150 to either side of the central label. The figures that belong there
// are registered below as templates of their own.
void BuildShowCase(GameObject& root) {
  GameObject& showCase = Child(Child(root, "Animation"), "ShowCase", {0, 400, 0});
  Child(showCase, "Location (Pet)", {-150, 0, 0});
  Child(showCase, "Location (Zombie)", {150, 0, 0});
  AddLabel(showCase, "Label (VS)", {}, "PopBattle_vs", {80, 40});
}

// Each step has two bars at one spot. The off bar is left alone and only the other goes into
// listBar, so the view changes a step through that one bar.
void BuildActivity(GameObject& root, PUIPopupBattleZone& popup) {
  GameObject& group = Child(root, "Activity", {0, 230, 0});
  AddLabel(group, "Label (Title)", {-200, 0, 0}, "PopBattle_activity", kCaption);
  auto& view = group.AddComponent<PUIBattleZoneActivity>();
  for (int i = 0; i < PBattleZoneManager::kMaxActivity; ++i) {
    // The bars run right from -60: -60, -20, 20 and so on. Being 34 wide, they stand 6 apart.
    const float x = -60 + static_cast<float>(i) * kBarPitch;
    AddSprite(Child(group, "Bar (Off)-" + std::to_string(i), {x, 0, 0}), "BattleZone Bar (Off)",
              kBar);
    GameObject& bar = Child(group, "Bar-" + std::to_string(i), {x, 0, 0});
    AddSprite(bar, "BattleZone Bar", kBar);
    view.listBar.emplace_back(bar);
  }
  popup.activity = view;
  // The handler keeps a reference to the popup and tests it at each press, so a press with no
  // popup behind it does nothing.
  GameObject& button = AddButton(
      group, "Button (Activity)", {190, 0, 0},
      [target = platform::Ref<PUIPopupBattleZone>(popup)] {
        if (target) {
          target->OnActivity();
        }
      },
      {56, 56}, "Button (Plus)");
  popup.cloverForActivity = AddPrice(button, {60, 0, 0});
}

void BuildFriends(GameObject& root) {
  GameObject& group = Child(root, "FB", {0, 140, 0});
  AddLabel(group, "Label (Title)", {-200, 0, 0}, "PopBattle_friends", kCaption);
  for (int slot = 1; slot <= PUIBattleZoneFb::kSlots; ++slot) {
    // Slots count from 1, so the position uses slot - 1: slot 1 is at -40 and slot 2 at 50.
    GameObject& place =
        Child(group, "FB Friend-" + std::to_string(slot), {-40 + (slot - 1) * 90.0f, 0, 0});
    AddSprite(Child(place, PUIBattleZoneFbFriend::kMark), "BattleZone Friend", kMark);
    AddSprite(Child(place, PUIBattleZoneFbFriend::kInvited), "BattleZone Invited", kMark);
    AddSprite(Child(place, PUIBattleZoneFbFriend::kAdd), "BattleZone Friend Add", {28, 28});
  }
  // Added after the loop, so that the places and their marks exist before the component does.
  group.AddComponent<PUIBattleZoneFb>();
}

void BuildTimeline(GameObject& root, PUIPopupBattleZone& popup) {
  GameObject& view = Child(root, "Scroll View", {0, -190, 0});
  AddSprite(view, "Panel (Timeline)", kTimeline);
  view.AddComponent<platform::ClipArea>(kTimeline);
  // Puts the centre of the first cell at 200 - 49 = 151. A cell 98 high then begins exactly at the
  // view's top edge, 200.
  GameObject& rows = Child(view, "Grid", {0, kTimeline.y / 2 - kNodePitch / 2, 0});
  auto& grid = rows.AddComponent<platform::Grid>();
  grid.arrangement = platform::Grid::Arrangement::Vertical;
  grid.cellHeight = kNodePitch;
  popup.grid = grid;
  // Covers the whole view, the gaps between nodes included.
  view.AddComponent<platform::HitArea>(kTimeline);
  popup.scroll = view.AddComponent<PUIScrollList>(grid, kTimeline.y);
}

void BuildBattleZone(GameObject& root) {
  auto& popup = root.AddComponent<PUIPopupBattleZone>();
  AddTitleRow(root, root, 540, "PopBattle_title");
  BuildShowCase(root);
  AddLabel(root, "Label (Time Title)", {0, 320, 0}, "PopBattle_time", {300, 22});
  popup.lbBattleTime = AddLabel(root, "Label (Time)", {0, 286, 0}, {}, {160, 36});
  BuildActivity(root, popup);
  BuildFriends(root);
  // Assigned before the next line, which reaches the object through this reference.
  popup.Infomation = Child(root, "Infomation", {0, 50, 0});
  AddBattleTutorialTexts(*popup.Infomation, 34);
  BuildTimeline(root, popup);
  // The group is the parent of both the button and its price, so the two can be shown or hidden
  // together. The root is passed beside it because the popup that handles OnFight sits there.
  popup.tmBtnFight = Child(root, "Group (Fight)", {0, -460, 0});
  AddPopupButton(*popup.tmBtnFight, root, "Button (Fight)", {-40, 0, 0}, "PopBattle_fight",
                 "OnFight");
  popup.cloverForBattle = AddPrice(*popup.tmBtnFight, {110, 0, 0});
  // Made hidden: the screen draws its showcase and marks the results seen only when the player
  // has had it open, never when the map merely makes it.
  root.SetActive(false);
}

// What a timeline node of either kind holds: its panel, the new mark and the message.
template <class Node>
Node& BuildNode(GameObject& root, const char* panel) {
  // Fills the references that both kinds of node have. The node is returned for the win builder,
  // which still has an icon place and a count to set; the defeat builder has no more references
  // and ignores it.
  AddSprite(root, panel, kNode);
  auto& node = root.AddComponent<Node>();
  // Sits in the top left corner: a mark of 26 centred at (-272, 30) reaches -285 and 43, just
  // inside the panel's edges at -290 and 44.
  node.tmNew = Child(root, "Sprite (New)", {-272, 30, 0});
  AddSprite(*node.tmNew, "BattleZone New", {26, 26});
  node.lbMsg = AddLabel(root, "Label (Msg)", {0, kNodeTop, 0}, {}, kNodeMsg);
  return node;
}

void BuildWin(GameObject& root) {
  auto& node = BuildNode<PUIBattleZoneWin>(root, "Panel (Timeline Win)");
  GameObject& icon = Child(root, "Location (Icon)", {-200, kNodeBottom, 0});
  // The scale is set on the place itself, so an icon hung under it is shrunk without being
  // resized.
  icon.transform().SetLocalScale({kIconScale, kIconScale, 1});
  node.tmIcon = icon;
  node.lbCount = AddLabel(root, "Label (Count)", {-140, kNodeBottom, 0}, {}, {60, 24});
  AddPopupButton(root, root, "Button (Receive)", {220, kNodeBottom, 0}, "PopBattle_receive",
                 "OnReceive", kNodeButton, kNodeButtonText);
}

void BuildDefeat(GameObject& root) {
  BuildNode<PUIBattleZoneDefeat>(root, "Panel (Timeline Defeat)");
  AddPopupButton(root, root, "Button (Confirm)", {220, kNodeBottom, 0}, "PopBattle_confirm",
                 "OnConfirm", kNodeButton, kNodeButtonText);
}

void BuildFigure(GameObject& root, const std::string& sprite) {
  AddSprite(root, sprite, kFigure);
}

}  // namespace

void RegisterBattleZoneTemplates(platform::TemplateRegistry& registry) {
  PWorldMapPopup::Register(registry, PWorldMapPopup::E_ID::BattleZone,
                           Window("Popup (BattleZone)", BuildBattleZone));
  // The nodes and figures are registered bare; only the screen is wrapped in a window.
  registry.Register(PUIBattleZoneWin::kTemplate, BuildWin);
  registry.Register(PUIBattleZoneDefeat::kTemplate, BuildDefeat);
  // Kinds count from 1, and the number ends both the template's path and the sprite's name: kind 2
  // draws "Pet2". It is captured by value because the builder runs after the loop has moved on.
  for (int kind = 1; kind <= PUIPopupBattleZone::kPetKinds; ++kind) {
    registry.Register(
        PUIPopupBattleZone::kPetPath + std::to_string(kind),
        [kind](GameObject& root) { BuildFigure(root, "Pet" + std::to_string(kind)); });
  }
  registry.Register(PUIPopupBattleZone::kZombiePath,
                    [](GameObject& root) { BuildFigure(root, "RandomSkill Zombie"); });
}

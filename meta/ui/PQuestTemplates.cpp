/*
 * Each Build function here assembles one object tree and gives the component on its root
 * references to the parts it will change later, such as labels, grids and panels. Fixed texts are
 * passed as string keys, while labels that depend on a quest are left empty.
 * RegisterQuestTemplates passes the builders to the registry: the two popups under the paths
 * PWorldMapPopup holds, the row under the node's own path, and one small builder per icon under
 * the name PQuest derives from the quest's key pair.
 */
#include "meta/ui/PQuestTemplates.h"

#include <array>
#include <string>
#include <utility>

#include "data/PQuest.h"
#include "framework/PUILayout.h"
#include "meta/ui/PUIPopupQuest.h"
#include "meta/ui/PUIPopupQuestNode.h"
#include "meta/ui/PUIPopupQuestNotify.h"
#include "meta/ui/PUIScrollList.h"
#include "platform/ClipArea.h"
#include "platform/GameObject.h"
#include "platform/Grid.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "platform/Sprite.h"
#include "platform/TemplateRegistry.h"
#include "worldmap/PWorldMapPopup.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using E_ID = PWorldMapPopup::E_ID;
using namespace PUILayout;

constexpr Vec2 kList = {620, 860};
// The grid's pitch, not the panel's height: panels of 108 leave a gap of 10. It must stay above
// kRow.y or neighbouring rows overlap.
constexpr float kRowHeight = 118;
constexpr Vec2 kRow = {600, 108};
constexpr Vec2 kIcon = {72, 72};
constexpr Vec2 kRowButton = {110, 52};
// Left edge shared by the text and the progress bar. The icon is centred at -250 and 72 wide, so
// it ends at -214, 9 units before them.
constexpr float kTextLeft = -205;
constexpr float kLineUp = 24;
constexpr float kButtonX = 240;
constexpr Vec2 kTabButton = {320, 70};
constexpr Vec2 kBar = {180, 14};
constexpr Look kRowText = {480, 20};
constexpr Look kRowCount = {100, 20};
constexpr Look kRowButtonText = {100, 20};
constexpr Look kTabText = {300, 26};

// The icon of a quest key pair, drawn as the sprite of what the quest counts.
struct QuestIcon {
  const char* type;
  const char* subType;
  const char* sprite;
};
// Both keys are needed to tell entries apart, as "Bubble" occurs under Obstacle and under Pet. The
// array's size has to match the entries: a larger one would leave null pointers at the end, from
// which no std::string may be made.
constexpr std::array<QuestIcon, 29> kIcons = {{
    {"Contents", "BattleZone", "RandomSkill Zombie"},
    {"Contents", "Lab", "Fx-Booster-2 (MoveBottle)"},
    {"Contents", "Share", "Heart-Small"},
    {"Contents", "Spin", "Icon (Booster-4)"},
    {"Level", "Flower", "Star Mark"},
    {"Level", "Lock", "Booster Lock"},
    {"Level", "Reward", "Icon (Item-Clover)"},
    {"Obstacle", "Ice", "Mission-Object (Ice)"},
    {"Obstacle", "Grill", "Mission-Object (Grill)"},
    {"Obstacle", "Board", "Mission-Object (Board)"},
    {"Obstacle", "Bubble", "Mission-Object (Bubble)"},
    {"Obstacle", "Box", "Mission-Object (Box)"},
    {"Obstacle", "Box2Step", "Mission-Object (Box) 2Step"},
    {"Obstacle", "Virus", "Mission-Object (Virus)"},
    {"Obstacle", "Seed", "Mission-Object (Seed)"},
    {"Obstacle", "Vaccine", "Mission-Object (Vaccine)"},
    {"Obstacle", "TimeBomb", "Mission-Object (TimeBomb)"},
    {"Pet", "1", "Mission-1"},
    {"Pet", "2", "Mission-2"},
    {"Pet", "3", "Mission-3"},
    {"Pet", "4", "Mission-4"},
    {"Pet", "5", "Mission-5"},
    {"Pet", "6", "Mission-6"},
    {"Pet", "Arrow", "Mission-S_Pet (Arrow)"},
    {"Pet", "Shield", "Mission-S_Pet (Shield)"},
    {"Pet", "Bubble", "Mission-S_Pet (Bubble)"},
    {"Zombie", "1", "Mission-Object (Zombie)-1"},
    {"Zombie", "2", "Mission-Object (Zombie)-2"},
    {"Zombie", "3", "Mission-Object (Zombie)-3"},
}};

// A quest's text, starting where the icon ends.
platform::Label& AddRowText(GameObject& parent, float y) {
  // The position is the label's middle, so half the width is added: -205 + 480 / 2 = 35, and the
  // text's box runs from -205 to 275.
  platform::Label& text =
      AddLabel(parent, "Label (Desc)", {kTextLeft + kRowText.width / 2, y, 0}, {}, kRowText);
  text.alignment = platform::Label::Alignment::Left;
  return text;
}

// Gives null when the button has no child "Label" or that child has no label component.
platform::Label* LabelBelow(GameObject& button) {
  GameObject* label = button.FindChild("Label");
  return label != nullptr ? label->GetComponent<platform::Label>() : nullptr;
}

// One tab: the list's window with its grid of rows from the top down, which a drag scrolls.
GameObject& AddTab(GameObject& root, std::string name, platform::Ref<platform::Grid>& grid,
                   platform::Ref<PUIScrollList>& scroll) {
  // Both tabs take the same place, so the caller has to hide one. The grid and scroll parameters
  // are the popup's own fields, filled here through the references.
  GameObject& tab = Child(root, std::move(name), {0, -60, 0});
  AddSprite(tab, "Panel (Inner)", kList);
  tab.AddComponent<platform::ClipArea>(kList);
  // The first row's middle lies half a pitch below the window's top edge, 430 - 59 = 371, so that
  // the clip area does not cut the row.
  GameObject& rows = Child(tab, "Grid", {0, kList.y / 2 - kRowHeight / 2, 0});
  auto& layout = rows.AddComponent<platform::Grid>();
  layout.arrangement = platform::Grid::Arrangement::Vertical;
  layout.cellHeight = kRowHeight;
  grid = layout;
  tab.AddComponent<platform::HitArea>(kList);
  scroll = tab.AddComponent<PUIScrollList>(layout, kList.y);
  return tab;
}

void BuildQuest(GameObject& root) {
  auto& popup = root.AddComponent<PUIPopupQuest>();
  AddTitleRow(root, root, 540, "PopQuest_title");
  GameObject& tabButton = AddPopupButton(root, root, "Button (Tab)", {0, 440, 0}, "PopQuest_done",
                                         "OnCompleteList", kTabButton, kTabText);
  // The popup keeps the button's label so that its text can follow the tab being shown.
  popup.lbStatus = LabelBelow(tabButton);
  popup.tmPanelList = AddTab(root, "Panel (List)", popup.gridDoing, popup.tmScrollList);
  popup.tmPanelDone = AddTab(root, "Panel (Done)", popup.gridComplete, popup.tmScrollDone);
  // The popup opens on the running quests, which matches the tab button's first text,
  // "PopQuest_done".
  popup.tmPanelDone->SetActive(false);
}

// The quest's text on the upper line; its progress, count, reward and button on the lower one.
void BuildRowPending(GameObject& row, PUIPopupQuestNode& node) {
  GameObject& pending = Child(row, "Pending");
  node.tmPending = pending;
  // An empty place holder, because the icon differs from quest to quest and the row is reused.
  node.tmIcon = Child(pending, "Location (Icon)", {-250, 0, 0});
  node.lbDesc = AddRowText(pending, kLineUp);
  GameObject& bar = Child(pending, "Progress", {kTextLeft, -kLineUp, 0});
  AddSprite(bar, "Score Bar", kBar);
  auto& progress = bar.AddComponent<platform::ProgressBar>();
  // With the bar aligned left, its x is the left edge: it runs from -205 to -25 when full, and the
  // count's box starts at 35 - 50 = -15.
  progress.leftAligned = true;
  node.progress = progress;
  node.lbCount = AddLabel(pending, "Label (Count)", {35, -kLineUp, 0}, {}, kRowCount);
  node.lbCloverCount = AddIconAmount(pending, "Sprite (Clover)", "Icon (Item-Clover)", {28, 28},
                                     "Label (Clover)", {105, -kLineUp, 0}, kRowCount);
  // This button and the next share one position, so only one of them may be shown at a time. Both
  // hang under pending but are given row, the object that carries the node.
  node.tmBtnGet = AddPopupButton(pending, row, "Button (Get)", {kButtonX, -kLineUp, 0},
                                 "PopQuest_get", "OnGet", kRowButton, kRowButtonText);
  node.tmBtnPending = AddPopupButton(pending, row, "Button (Pending)", {kButtonX, -kLineUp, 0},
                                     "PopQuest_go", "OnPending", kRowButton, kRowButtonText);
}

void BuildRow(GameObject& row) {
  auto& node = row.AddComponent<PUIPopupQuestNode>();
  AddSprite(row, "Panel (Quest Row)", kRow);
  BuildRowPending(row, node);
  GameObject& taken = Child(row, "Recved");
  node.tmRecved = taken;
  node.lbRecvedDesc = AddRowText(taken, kLineUp);
  AddLabel(taken, "Label (Done)", {kButtonX, -kLineUp, 0}, "PopQuest_recved", kRowButtonText);
  // Pending and "Recved" lie on top of each other. A new row starts as pending, and the node holds
  // both groups to swap them.
  taken.SetActive(false);
}

void BuildNotify(GameObject& root) {
  root.AddComponent<PUIPopupQuestNotify>();
  AddLabel(root, "Label (Title)", {0, 110, 0}, "PopQuest_title", kTitle);
  AddLabel(root, "Label (Text)", {0, 20, 0}, "PopQuest_new", kSmallBody);
  AddPopupButton(root, root, "Button (Yes)", {-130, -90, 0}, "PopQuest_look", "OnYes");
  // Refusing runs the function that kEscapeFunc names, so the button and that constant cannot
  // drift apart.
  AddPopupButton(root, root, "Button (No)", {130, -90, 0}, "PopQuest_later",
                 PUIPopupQuestNotify::kEscapeFunc);
}

void Register(platform::TemplateRegistry& registry, E_ID popup,
              platform::TemplateRegistry::Builder builder) {
  registry.Register(std::string(PWorldMapPopup::Of(popup).path), std::move(builder));
}

}  // namespace

void RegisterQuestTemplates(platform::TemplateRegistry& registry) {
  Register(registry, E_ID::Quest, Window("Popup (Quest)", BuildQuest));
  Register(registry, E_ID::QuestNotify, Window("Popup (Notice)", BuildNotify));
  registry.Register(PUIPopupQuestNode::kTemplate, BuildRow);
  for (const QuestIcon& icon : kIcons) {
    // The lambda owns a copy of the sprite's name, so the builder does not depend on the loop's
    // variable. The sprite goes on the template's root itself, with no child between.
    registry.Register(
        PQuest::PrefabName(icon.type, icon.subType),
        [sprite = std::string(icon.sprite)](GameObject& root) { AddSprite(root, sprite, kIcon); });
  }
}

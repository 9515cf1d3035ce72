/*
 * Builds the contents of the level popups, of the stage and gate nodes and of their star
 * decorations. RegisterLevelPopupTemplates ties a popup id or a template path to a builder, which
 * later receives the root object it has to fill. The builder adds the popup or node component and
 * a tree of named children. Some parts are handed to the component as fields; the others are told
 * apart by name, so a rename here can break a lookup elsewhere.
 */
#include "worldmap/PLevelPopupTemplates.h"

#include <string>
#include <utility>

#include "data/PItemManager.h"
#include "framework/PUILayout.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/TemplateRegistry.h"
#include "worldmap/PStageMapContent.h"
#include "worldmap/PUIPopupLevel.h"
#include "worldmap/PUIPopupLevelLocked.h"
#include "worldmap/PUIPopupLevelReward.h"
#include "worldmap/PUIPopupUnlockConfirm.h"
#include "worldmap/PUIStage.h"
#include "worldmap/PWorldMapPopup.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using E_ID = PWorldMapPopup::E_ID;
using namespace PUILayout;

constexpr int kGrades = 3;
constexpr Vec2 kStar = {64, 64};
constexpr float kStarPitch = 76;
constexpr Vec2 kSlot = {96, 96};
constexpr Vec2 kIcon = {64, 64};
// A 96-wide slot leaves 34 free at this pitch, but the boosters' buy buttons are 130 wide:
// neighbours already meet edge to edge, and a smaller pitch would overlap them.
constexpr float kSlotPitch = 130;
constexpr Look kSectionTitle = {480, 26};
constexpr Look kCount = {110, 26};
constexpr Look kBuy = {120, 24};
constexpr Look kNotice = {560, 22};
constexpr Look kPriceText = {80, 24};
constexpr Vec2 kReleaseButton = {280, 96};
constexpr Look kReleaseText = {250, 22};
constexpr Look kLockedMessage = {620, 22};
constexpr const char* kFlowerIcon = "Icon (Flower)";

// Centres a row of three on its middle slot: slots 1, 2 and 3 give -130, 0 and 130.
float SlotX(int slot) {
  return static_cast<float>(slot - 2) * kSlotPitch;
}

// Three star places, each lit by a mark of its own that the popup shows up to the grade.
void BuildRating(GameObject& animation) {
  GameObject& rating = Child(animation, "Level Rating", {0, 150, 0});
  for (int grade = 1; grade <= kGrades; ++grade) {
    GameObject& place = Child(rating, "Rating-" + std::to_string(grade),
                              {static_cast<float>(grade - 2) * kStarPitch, 0, 0});
    AddSprite(place, "Star Slot", kStar);
    // The lit star sits under its own Mark object, apart from the slot sprite, so hiding the mark
    // leaves the empty place in view.
    AddSprite(Child(Child(place, "Mark"), "Sprite"), "Score Rating", kStar);
  }
}

void BuildMissions(GameObject& animation) {
  GameObject& missions = Child(animation, "Mission", {0, 40, 0});
  AddLabel(missions, "Label (Title)", {0, 70, 0}, "PopLevel_missions", kSectionTitle);
  for (int slot = 1; slot <= PUIPopupLevel::kSlots; ++slot) {
    GameObject& place = Child(missions, "Mission-" + std::to_string(slot), {SlotX(slot), 0, 0});
    AddSprite(place, "Mission Slot", kSlot);
    Child(place, "Location (Icon)");
    AddSprite(Child(place, "Sprite (Lock)"), "Booster Lock", kIcon);
    AddLabel(Child(place, "Mission Qty"), "Label (Mission Qty)", {0, -64, 0}, {}, kCount);
  }
}

// The popup's root is passed beside the parent because the buy buttons sit deep inside the slots
// while their handler belongs to the popup. The quantity and the buy button share the offset of
// -64, so showing both at once would draw one over the other.
void BuildBoosters(GameObject& animation, GameObject& popup) {
  GameObject& boosters = Child(animation, "Boosters", {0, -130, 0});
  AddLabel(boosters, "Label (Title)", {0, 70, 0}, "PopLevel_boosters", kSectionTitle);
  for (int slot = 1; slot <= PUIPopupLevel::kSlots; ++slot) {
    GameObject& place = Child(boosters, "Booster-" + std::to_string(slot), {SlotX(slot), 0, 0});
    AddSprite(place, "Mission Slot", kSlot);
    Child(place, "Location (Booster)");
    AddSprite(Child(place, "Sprite (Lock)"), "Booster Lock", kIcon);
    AddLabel(Child(place, "Item Qty"), "Label (ItemQty)", {0, -64, 0}, {}, kCount);
    AddPopupButton(place, popup, "Item Add", {0, -64, 0}, "PopLevel_buy", "OnBuyBooster", {130, 44},
                   kBuy);
  }
}

void BuildLevel(GameObject& root) {
  auto& popup = root.AddComponent<PUIPopupLevel>();
  GameObject& animation = Child(root, "Animation");
  AddTitleRow(animation, root, 250, {});
  // The title row gets no text key, as the popup fills this label itself. The lookup runs before
  // the sections below add labels of the same name, so it can match the row's own label only;
  // AddTitleRow has to make a child of this name.
  popup.lbLevel = animation.FindChild("Label (Title)")->GetComponent<platform::Label>();
  GameObject& reward = Child(animation, "Reward Level", {0, 205, 0});
  AddLabel(reward, "Label", {}, "PopLevel_rewardlevel", kNotice);
  popup.goReward = reward;
  BuildRating(animation);
  BuildMissions(animation);
  BuildBoosters(animation, root);
  GameObject& notice = Child(animation, "Clover Notice", {0, -240, 0});
  AddLabel(notice, "Label", {}, "OneLeft in level", kNotice);
  popup.goCloverNotice = notice;
  AddPopupButton(animation, root, "Button (Go)", {0, -320, 0}, "PopLevel_go", "OnGo");
}

void BuildLevelReward(GameObject& root) {
  root.AddComponent<PUIPopupLevelReward>();
  AddLabel(root, "Label (Title)", {0, 110, 0}, "LevelReward_Title", kTitle);
  AddLabel(root, "Label (Message)", {0, 10, 0}, "LevelReward_Text", kSmallBody);
  AddPopupButton(root, root, "Button (OK)", {0, -100, 0}, "Popup_OK",
                 PUIPopupLevelReward::kEscapeFunc);
}

// A price inside a button: the icon of what is paid and the amount beside it, under the caption.
platform::Label& AddPrice(GameObject& button, std::string icon) {
  // Lifts the caption to 16 to make room for the price row at -20, so the button must already have
  // its "Label" child. The amount's label is returned because no amount is set here.
  button.FindChild("Label")->transform().SetLocalPosition({0, 16, 0});
  return AddIconAmount(button, "Sprite (Icon)", std::move(icon), {28, 28}, "Label (Price)",
                       {-30, -20, 0}, kPriceText);
}

// The gate's flower count, the flower button (or its greyed look while too few flowers are owned),
// the berry button and the line that tells a berry shortfall.
void BuildLevelLocked(GameObject& root) {
  auto& popup = root.AddComponent<PUIPopupLevelLocked>();
  GameObject& animation = Child(root, "Animation");
  AddTitleRow(animation, root, 200, "PopLocked_title");
  AddLabel(animation, "Label (Message)", {0, 120, 0}, "PopLocked_text", kLockedMessage);
  popup.lbFlower = AddIconAmount(Child(animation, "Flower", {-50, 50, 0}), "Sprite (Icon)",
                                 kFlowerIcon, {48, 48}, "Label (Flower)", {}, kCount);
  GameObject& byFlower =
      AddPopupButton(animation, root, "Button (Release by Flower)", {0, -40, 0},
                     "PopLocked_byflower", "OnReleaseByFlower", kReleaseButton, kReleaseText);
  popup.lbNeedFlower = AddPrice(byFlower, kFlowerIcon);
  // The greyed twin copies the live button's position and size, so swapping the two moves nothing.
  // It gets no handler of its own, unlike the button it stands in for.
  GameObject& disabled =
      Child(animation, "Button (Release by Flower)_Disable", byFlower.transform().localPosition());
  AddSprite(disabled, "Button (Disabled)", kReleaseButton);
  AddLabel(disabled, "Label", {0, 16, 0}, "PopLocked_needflower", kReleaseText);
  GameObject& byBerry =
      AddPopupButton(animation, root, "Button (Release by Berry)", {0, -150, 0},
                     "PopLocked_byberry", "OnReleaseByBerry", kReleaseButton, kReleaseText);
  popup.lbNeedBerry = AddPrice(byBerry, PItemManager::IconSpriteName(PItemManager::Berry));
}

void BuildUnlockConfirm(GameObject& root) {
  root.AddComponent<PUIPopupUnlockConfirm>();
  AddLabel(root, "Label (Message)", {0, 60, 0}, "PopLocked_confirm", kSmallBody);
  AddPopupButton(root, root, "Button (Yes)", {-120, -60, 0}, "PopLocked_yes", "OnYes");
  AddPopupButton(root, root, "Button (No)", {120, -60, 0}, "PopLocked_no",
                 PUIPopupUnlockConfirm::kEscapeFunc);
}

// A stage's rating on the map: as many lit stars as its grade, in a small row over the node.
void BuildRatingOnMap(GameObject& root, int grade) {
  AddStarRow(root, kGrades, grade, "Score Rating", {28, 28}, 30);
}

// A node's button with the road to the next node and, for a stage, its number; a gate has its
// lock decoration instead.
void BuildNode(GameObject& root, bool lock) {
  // The two road sprites share one place and size, so changing from one to the other does not
  // shift the road.
  AddSprite(Child(root, "Sprite (Road) D", {0, -60, 0}), "Road", {16, 60});
  AddSprite(Child(root, "Sprite (Road)", {0, -60, 0}), "Road (Clear)", {16, 60});
  AddSprite(Child(root, "Sprite (StageBtn)"), "Button", {80, 80});
  // Larger than the 80 by 80 button, so a tap just beyond its edge still counts.
  root.AddComponent<platform::HitArea>(Vec2{90, 90});
  if (lock) {
    AddSprite(Child(root, "Stage Lock (Deco)"), "Booster Lock", {60, 60});
  } else {
    AddLabel(root, "Label (Level)", {}, {}, {76, 28});
  }
  // The flag that chose the decoration is also handed to the node. A gate has no "Label (Level)"
  // child, so code that writes the number must allow for that.
  auto& node = root.AddComponent<PUIStage>();
  node.lockStage = lock;
}

}  // namespace

void RegisterLevelPopupTemplates(platform::TemplateRegistry& registry) {
  PWorldMapPopup::Register(registry, E_ID::Level, Window("Popup (Level)", BuildLevel));
  PWorldMapPopup::Register(registry, E_ID::LevelReward, Window("Popup (Notice)", BuildLevelReward));
  PWorldMapPopup::Register(registry, E_ID::LevelLocked, Window("Popup (Level)", BuildLevelLocked));
  PWorldMapPopup::Register(registry, E_ID::UnlockConfirm,
                           Window("Popup (Notice)", BuildUnlockConfirm));
  // Grades 1 to 3 give paths ending in 1, 2 and 3; this loop registers nothing for grade 0. The
  // grade is captured by value because the builder can run after the loop has ended.
  for (int grade = 1; grade <= kGrades; ++grade) {
    registry.Register(PUIStage::kRatingTemplate + std::to_string(grade),
                      [grade](GameObject& root) { BuildRatingOnMap(root, grade); });
  }
  registry.Register(PUIStage::kReleaseTemplate, [](GameObject& root) {
    AddSprite(root, "Star Mark", {40, 40});
  });
  registry.Register(kStageNodeTemplate, [](GameObject& root) { BuildNode(root, false); });
  registry.Register(kLockNodeTemplate, [](GameObject& root) { BuildNode(root, true); });
  RegisterStageMapTemplates(registry);
}

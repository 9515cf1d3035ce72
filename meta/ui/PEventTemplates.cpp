/*
 * Builds the event popups and registers a builder for each. The list's rows get their dates from
 * the event manager when the popup is built, not when it is registered, and keep copies of them.
 * The details popup and the reward popups share one way of making reward slots. The reward popups
 * also share a whole body, with small factories supplying the component type, the title and, for
 * strawberry stages, the stage number.
 */
#include "meta/ui/PEventTemplates.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "framework/PUILayout.h"
#include "meta/PEventSetting.h"
#include "meta/PGameEvent.h"
#include "meta/PGameEventManager.h"
#include "meta/ui/PUIPopupEventDetails.h"
#include "meta/ui/PUIPopupEventLevel.h"
#include "meta/ui/PUIPopupEventList.h"
#include "meta/ui/PUIPopupRewardGetFlower.h"
#include "meta/ui/PUIPopupRewardLevelClear.h"
#include "meta/ui/PUIPopupRewardStrawberryLevelClear.h"
#include "meta/ui/PUIPopupStrawBerryLevel.h"
#include "meta/ui/RewardList.h"
#include "platform/GameObject.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "platform/TemplateRegistry.h"
#include "worldmap/PWorldMapPopup.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using E_ID = PWorldMapPopup::E_ID;
using namespace PUILayout;

// Every event popup holds four reward slots, the most an event has.
constexpr int kSlots = 4;
constexpr float kSlotPitch = 130;
constexpr Vec2 kSlotIcon = {96, 96};
constexpr Vec2 kCountBack = {56, 40};
constexpr Look kCountText = {52, 24};
constexpr Vec2 kEventRow = {580, 120};
// Rows are 120 high, so this leaves 16 between them.
constexpr float kEventRowPitch = 136;
constexpr Vec2 kRowButton = {150, 70};
constexpr Look kRowText = {380, 20};
constexpr Look kRowButtonText = {140, 24};
constexpr Vec2 kTitleImg = {420, 120};
constexpr Vec2 kStage = {200, 150};
constexpr Look kStageText = {180, 26};
// A reward popup has no close button beside its title.
constexpr Look kRewardTitle = {560, 36};
constexpr float kStagePitch = 160;

// A row of reward slots centred on the parent at the height, locked until rewards are laid out.
std::vector<platform::Ref<RewardList>> AddRewardSlots(GameObject& parent, float y) {
  GameObject& row = Child(parent, "Rewards", {0, y, 0});
  std::vector<platform::Ref<RewardList>> slots;
  for (int i = 0; i < kSlots; ++i) {
    // Offsets count from the middle of the row: (i - 1.5) * 130 gives -195, -65, 65 and 195. The
    // divisor must be a float, since whole-number division would give 1 and push the row to the
    // right.
    GameObject& slot =
        Child(row, "Reward-" + std::to_string(i), {(i - (kSlots - 1) / 2.0f) * kSlotPitch, 0, 0});
    auto& view = slot.AddComponent<RewardList>();
    view.Icon = AddSprite(Child(slot, "Icon"), RewardList::kLockedIcon, kSlotIcon);
    GameObject& count = Child(slot, "Count", {30, -36, 0});
    AddSprite(count, "Reward Count", kCountBack);
    view.CountSprite = count;
    view.textLabel = AddLabel(count, "Label (Count)", {}, {}, kCountText);
    // Called once the icon, count and label are set, so that Lock finds them in place.
    view.Lock();
    slots.emplace_back(view);
  }
  return slots;
}

// The window of the manager's event at the position; none (a row that never shows) when the
// manager has no event there.
std::pair<std::string, std::string> WindowOf(const PGameEventManager& events, std::size_t i) {
  // With one event in the list, position 0 passes and position 1 gets two empty dates instead of a
  // read past the end.
  if (i >= events.EL.size()) {
    return {};
  }
  return {events.EL[i].StartDate, events.EL[i].EndDate};
}

// A row of the event list: the event's text and its details button, shown only inside the
// event's window.
void AddEventRow(GameObject& grid, PUIPopupEventList& popup, const char* eventName,
                 const char* textKey, int index, std::pair<std::string, std::string> window) {
  GameObject& row = Child(grid, eventName, {0, -index * kEventRowPitch, 0});
  auto& dated = row.AddComponent<PEventSetting>();
  dated.StartTime = std::move(window.first);
  dated.EndTime = std::move(window.second);
  AddSprite(row, "Panel (Event Row)", kEventRow);
  AddLabel(row, "Label (Event)", {-85, 0, 0}, textKey, kRowText);
  // The handler owns a copy of the name and a reference to the popup, tested at each press. The
  // name is the row's own, and it tells the popup which event to open.
  GameObject& button = AddButton(
      row, "Button (Detail)", {210, 0, 0},
      [target = platform::Ref<PUIPopupEventList>(popup), name = std::string(eventName)] {
        if (target) {
          target->OnClickDetail(name);
        }
      },
      kRowButton);
  AddLabel(button, "Label", {}, "PopEvent_detail", kRowButtonText);
}

void BuildEventList(GameObject& root) {
  auto& popup = root.AddComponent<PUIPopupEventList>();
  AddTitleRow(root, root, 230, "PopEvent_title");
  // Starts one pitch above the centre, so that rows at 0, -136 and -272 inside it land at 136, 0
  // and -136: three rows centred on the popup.
  GameObject& rows = Child(root, "Grid", {0, kEventRowPitch, 0});
  auto& grid = rows.AddComponent<platform::Grid>();
  grid.arrangement = platform::Grid::Arrangement::Vertical;
  grid.cellHeight = kEventRowPitch;
  popup.Grid = grid;
  const PGameEventManager& events = PGameEventManager::Inst();
  // The first two rows take their dates by position in EL, so the order of that list decides which
  // window each gets; the third reads HeratEvent instead. The text keys do not follow the row
  // order: they run 1, 3, 2.
  AddEventRow(rows, popup, PUIPopupEventList::kLevelClear, "EventInfo_1", 0, WindowOf(events, 0));
  AddEventRow(rows, popup, PUIPopupEventList::kGetFlower, "EventInfo_3", 1, WindowOf(events, 1));
  AddEventRow(rows, popup, PUIPopupEventList::kInfinityHeart, "EventInfo_2", 2,
              {events.HeratEvent.StartDate, events.HeratEvent.EndDate});
}

void BuildEventDetails(GameObject& root) {
  auto& popup = root.AddComponent<PUIPopupEventDetails>();
  // The title image, description and period start empty; the popup reaches them through these
  // references to show the chosen event.
  popup.titleImg = AddSprite(Child(root, "Title"), {}, kTitleImg);
  popup.titleImg->gameObject().transform().SetLocalPosition({0, 220, 0});
  popup.EventDesc = AddLabel(root, "Label (Desc)", {0, 110, 0}, {}, kSmallBody);
  popup.EventPeriod = AddLabel(root, "Label (Period)", {0, 60, 0}, {}, kSmallBody);
  popup.Rewardlist = AddRewardSlots(root, -50);
  AddPopupButton(root, root, "Button (OK)", {0, -180, 0}, "Popup_OK",
                 PUIPopupEventDetails::kEscapeFunc);
}

// A stage button: its object's name picks the stage.
void AddStageButton(GameObject& stages, const std::string& name, int index) {
  // Three columns and two rows: x is -208, 0 or 208 and y is 80 or -80. Indexes 0 to 2 fill the
  // upper row; 3 and 4 take the left and middle of the lower one, leaving its right place free.
  // Stages 200 wide stand 8 apart.
  const float x = (index % 3 - 1) * kStagePitch * 1.3f;
  const float y = index < 3 ? kStagePitch / 2 : -kStagePitch / 2;
  GameObject& stage = Child(stages, name, {x, y, 0});
  AddSprite(stage, "Strawberry Stage", kStage);
  auto& button = stage.AddComponent<PUIPopupStrawBerryLevel>();
  // Points to the stage object and not to the Go button below, because the stage's name carries
  // the letter.
  button.setLevel = stage;
  button.rewardBerryQty = AddLabel(stage, "Label (BerryQty)", {0, 30, 0}, {}, kStageText);
  GameObject& go = AddButton(
      stage, "Button (Go)", {0, -35, 0},
      [target = platform::Ref<PUIPopupStrawBerryLevel>(button)] {
        if (target) {
          target->OnGo();
        }
      },
      kRowButton);
  AddLabel(go, "Label", {}, "PopEventLv_go", kRowButtonText);
}

void BuildEventLevel(GameObject& root) {
  // No references to fill here: each stage carries a component that handles its own Go button.
  root.AddComponent<PUIPopupEventLevel>();
  AddTitleRow(root, root, 260, "PopEventLv_title");
  GameObject& stages = Child(root, "Stages", {0, -20, 0});
  // The letters end the objects' names, as in "Event Level-A", and run in the same order as the
  // strawberry rewards registered below.
  const char* const letters[] = {"A", "B", "C", "D", "E"};
  for (int i = 0; i < 5; ++i) {
    AddStageButton(stages, std::string("Event Level-") + letters[i], i);
  }
}

// The body of a reward popup: its title, the note about the mail box, the slots and the take
// button.
template <class Popup>
void BuildReward(GameObject& root, Popup& popup, std::string titleKey) {
  AddLabel(root, "Label (Title)", {0, 200, 0}, std::move(titleKey), kRewardTitle);
  AddLabel(root, "Label (Message)", {0, 110, 0}, "PopEventReward_msg", kSmallBody);
  popup.Rewardlist = AddRewardSlots(root, -10);
  // Sends the popup's escape function, as the OK button of the details popup does, so taking the
  // rewards and escaping share one handler.
  AddPopupButton(root, root, "Button (Get)", {0, -150, 0}, "PopMail_get", Popup::kEscapeFunc);
}

template <class Popup>
platform::TemplateRegistry::Builder RewardOfEvent(std::string titleKey) {
  // The key is captured by value because the builder outlives this call. Each run passes on a
  // copy, so the same builder can make the popup again with its title intact.
  return [titleKey](GameObject& root) { BuildReward(root, root.AddComponent<Popup>(), titleKey); };
}

// Differs from the factory above in that the component is constructed with its stage, 0 to 4,
// while the title is the same for every stage.
platform::TemplateRegistry::Builder StrawberryReward(int stage) {
  return [stage](GameObject& root) {
    BuildReward(root, root.AddComponent<PUIPopupRewardStrawberryLevelClear>(stage),
                "EventLv Clear");
  };
}

// Puts the content in the named window. Several popups use the same window name, so it is the id
// that tells them apart.
void Register(platform::TemplateRegistry& registry, E_ID popup, std::string window,
              platform::TemplateRegistry::Builder content) {
  PWorldMapPopup::Register(registry, popup, Window(std::move(window), std::move(content)));
}

}  // namespace

void RegisterEventTemplates(platform::TemplateRegistry& registry) {
  Register(registry, E_ID::EventList, "Popup (Events)", BuildEventList);
  Register(registry, E_ID::EventDetails, "Popup (Notice)", BuildEventDetails);
  Register(registry, E_ID::EventLevel, "Popup (Events)", BuildEventLevel);
  Register(registry, E_ID::RewardLevelClear, "Popup (Notice)",
           RewardOfEvent<PUIPopupRewardLevelClear>("EventReward_1"));
  Register(registry, E_ID::RewardGetFlower, "Popup (Notice)",
           RewardOfEvent<PUIPopupRewardGetFlower>("EventReward_3"));
  // The order matters: a popup's position here is the stage number it is built with, so A gets 0
  // and E gets 4. Swapping two entries would give each the other's stage.
  constexpr std::array<E_ID, 5> kStrawberryRewards = {
      E_ID::RewardStrawberryLevel_A, E_ID::RewardStrawberryLevel_B, E_ID::RewardStrawberryLevel_C,
      E_ID::RewardStrawberryLevel_D, E_ID::RewardStrawberryLevel_E};
  for (std::size_t stage = 0; stage < kStrawberryRewards.size(); ++stage) {
    Register(registry, kStrawberryRewards[stage], "Popup (Notice)",
             StrawberryReward(static_cast<int>(stage)));
  }
}

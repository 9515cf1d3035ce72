/*
 * Turns a row's event name into a filled details popup, with a fixed table as the only link
 * between the two. OnClickDetail looks the name up there, fetches the popup from the map's UI
 * manager and hands it the text keys, picture name and reward source of the matching entry.
 * OnEnable lays the rows out again each time the list is enabled.
 */
#include "meta/ui/PUIPopupEventList.h"

#include <array>
#include <string_view>

#include "meta/ui/PUIPopupEventDetails.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

// The details of an event row: its texts, its title picture and the manager's event whose
// rewards it shows (none: every slot locked).
struct Detail {
  std::string_view eventName;
  const char* descKey;
  const char* periodKey;
  const char* titleImg;
  int eventNum;
};

constexpr int kNoRewards = -1;
constexpr std::array<Detail, 3> kDetails = {{
    {PUIPopupEventList::kLevelClear, "EventInfo_1", "Event1_period", "EventList-LevelClear", 0},
    {PUIPopupEventList::kGetFlower, "EventInfo_3", "Event3_period", "EventList-GetFlower", 1},
    {PUIPopupEventList::kInfinityHeart, "EventInfo_2", "Event2_period", "EventList-InfinityHeart",
     kNoRewards},
}};

}  // namespace

void PUIPopupEventList::OnEnable() {
  PUIPopup::OnEnable();
  if (Grid) {
    Grid->Reposition();
  }
}

void PUIPopupEventList::OnClickDetail(const std::string& currentEvent) {
  for (const Detail& detail : kDetails) {
    if (detail.eventName != currentEvent) {
      continue;
    }
    auto* popup = PWorldMapUIManager::Inst().PopupOf<PUIPopupEventDetails>(
        PWorldMapUIManager::E_POPUP::EventDetails);
    if (popup == nullptr) {
      return;
    }
    popup->Show();
    popup->SetEventDesc(detail.descKey, detail.periodKey);
    popup->SetTitleImg(detail.titleImg);
    // The sentinel has to be tested before the number is used as an index: "GameEvent (Get
    // Flower)" reaches showItemList(1), the heart event NoRewardList().
    if (detail.eventNum == kNoRewards) {
      popup->NoRewardList();
    } else {
      popup->showItemList(detail.eventNum);
    }
    return;
  }
}

/*
 * Builds the object tree of the daily gift board and registers it as a popup template.
 * BuildDailyGift lays out the title, the day slots and the countdown; BuildSlot gives each day its
 * calendar and its locked, release and taken views. The child names are a contract:
 * PUIPopupDailyGift finds the slots by path and PUIPopupDailyGiftNode finds the parts below them,
 * so a rename here has to be made there too.
 */
#include "meta/ui/PUIPopupDailyGiftTemplates.h"

#include <string>

#include "data/PItemManager.h"
#include "framework/PUILayout.h"
#include "meta/PDailyGiftBoard.h"
#include "meta/ui/PUIPopupDailyGift.h"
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

constexpr Vec2 kRow = {600, 104};
// Rows are 104 high, so a pitch of 114 leaves a gap of 10.
constexpr float kRowPitch = 114;
constexpr Vec2 kCalendar = {76, 76};
constexpr Vec2 kBar = {200, 24};
constexpr Vec2 kRowButton = {150, 66};
constexpr Vec2 kButtonIcon = {32, 32};
constexpr float kIconScale = 0.55f;
constexpr float kButtonX = 205;
constexpr Look kDayText = {60, 34};
constexpr Look kGiftText = {250, 22};
constexpr Look kTimeText = {100, 20};
constexpr Look kStateText = {420, 26};
constexpr Look kRowButtonText = {130, 24};
constexpr Look kPriceText = {70, 24};

// A take button of a slot; the slot's view binds its click when it is made.
GameObject& AddSlotButton(GameObject& parent, std::string name) {
  // Both buttons take the same place, since the slot's view shows one at a time.
  return AddButton(parent, std::move(name), {kButtonX, 0, 0}, {}, kRowButton);
}

void BuildRelease(GameObject& slot) {
  GameObject& release = Child(slot, "Gift Release");
  // The node hands this holder to MakeBoosterIcon; the scale of 0.55 applies to whatever is placed
  // under it.
  GameObject& icon = Child(release, "Location (Item)", {-150, 0, 0});
  icon.transform().SetLocalScale({kIconScale, kIconScale, 1});
  AddLabel(release, "Label (Gift)", {0, 24, 0}, {}, kGiftText);
  GameObject& bar = Child(release, "Progress", {0, -18, 0});
  AddSprite(bar, "Gift Progress", kBar);
  bar.AddComponent<platform::ProgressBar>();
  // Sits at the bar's position, so the time reads over the bar.
  AddLabel(release, "Label (RemainTime)", {0, -18, 0}, {}, kTimeText);
  AddLabel(AddSlotButton(release, "Button (GetItem) Free"), "Label", {}, "DG_free", kRowButtonText);
  GameObject& clover = AddSlotButton(release, "Button (GetItem) ByClover");
  AddIconAmount(clover, "Sprite (Icon)", PItemManager::IconSpriteName(PItemManager::Clover),
                kButtonIcon, "Label (Clover Count)", {-36, 0, 0}, kPriceText);
}

// A day slot: its day in the calendar, and the views of a locked, a waiting or ready and a taken
// gift.
void BuildSlot(GameObject& slot, int day) {
  AddSprite(slot, "Gift Row", kRow);
  GameObject& calendar = Child(slot, "Sprite (Calendar)", {-250, 0, 0});
  AddSprite(calendar, "Gift Calendar", kCalendar);
  // The day number is written here once; the node's Init leaves it alone.
  AddLabel(calendar, "Label (Day)", {}, {}, kDayText).SetText(std::to_string(day));
  GameObject& lock = Child(slot, "Gift Lock", {40, 0, 0});
  AddSprite(lock, "Gift Lock", {480, 84});
  AddLabel(lock, "Label", {}, "DG_lock", kStateText);
  BuildRelease(slot);
  GameObject& received = Child(slot, "Gift Recieved", {40, 0, 0});
  AddSprite(received, "Gift Received", {480, 84});
  AddLabel(received, "Label", {}, "DG_received", kStateText);
}

void BuildDailyGift(GameObject& root) {
  auto& popup = root.AddComponent<PUIPopupDailyGift>();
  // With 7 days this is 6 * 114 / 2 = 342, so Day-1 lies at 342, Day-4 at 0 and Day-7 at -342,
  // centred in the list.
  const float top = (PDailyGiftBoard::kDays - 1) * kRowPitch / 2;
  AddTitleRow(root, root, top + 120, "DG_title");
  AddPanel(root, "Animation", {0, 10, 0}, [&](GameObject& animation) {
    GameObject& list = Child(animation, "Gift List");
    for (int day = 1; day <= PDailyGiftBoard::kDays; ++day) {
      BuildSlot(Child(list, "Day-" + std::to_string(day), {0, top - (day - 1) * kRowPitch, 0}),
                day);
    }
  });
  // The popup does not look this label up by path, so it is handed over here.
  popup.nextRewardCounting = AddLabel(root, "Label (Next Reward)", {0, -top - 100, 0}, {}, kBody);
  // Made hidden: showing the board grants the gift of the day, and making it must not.
  root.SetActive(false);
}

}  // namespace

void RegisterDailyGiftTemplates(platform::TemplateRegistry& registry) {
  PWorldMapPopup::Register(registry, E_ID::DailyGift, Window("Popup (DailyGift)", BuildDailyGift));
}

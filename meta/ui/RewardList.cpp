/*
 * Turns an event reward's type number into what the slot shows and into the item it is mailed as.
 * Both answers come from one table: Show takes the icon from it and ItemType the item number, so a
 * kind has to be added in one place only. The label, the icon and the count background are each
 * optional, and a missing one is skipped.
 */
#include "meta/ui/RewardList.h"

#include <array>
#include <string>

#include "data/PItemManager.h"

namespace {

struct Kind {
  int rewardType;
  const char* icon;
  int itemType;
};

// Booster icons are numbered one below their reward type: type 3 is kBooster0 + 2 and gives
// "Item-2" and MoveInc.
constexpr std::array<Kind, 9> kKinds = {{
    {RewardList::kBooster0, "Item-0", PItemManager::PetDelete},
    {RewardList::kBooster0 + 1, "Item-1", PItemManager::ChangePos},
    {RewardList::kBooster0 + 2, "Item-2", PItemManager::MoveInc},
    {RewardList::kBooster0 + 3, "Item-3", PItemManager::Cross},
    {RewardList::kBooster0 + 4, "Item-4", PItemManager::Bomb},
    {RewardList::kBooster5, "Item-5", PItemManager::Unicorn},
    {RewardList::kClover, "Cloverleaf", PItemManager::Clover},
    {RewardList::kHeart, "Heart", PItemManager::Heart},
    {RewardList::kStrawberry, "Strawberry", PItemManager::Berry},
}};

const Kind* Find(int rewardType) {
  for (const Kind& kind : kKinds) {
    if (kind.rewardType == rewardType) {
      return &kind;
    }
  }
  return nullptr;
}

}  // namespace

void RewardList::Show(int rewardType, int rewardCount) {
  if (rewardType == kNone) {
    Lock();
    return;
  }
  if (const Kind* kind = Find(rewardType)) {
    SetCount(true, rewardCount);
    SetIcon(kind->icon);
  }
}

void RewardList::Lock() {
  SetCount(false, 0);
  SetIcon(kLockedIcon);
}

std::optional<int> RewardList::ItemType(int rewardType) {
  const Kind* kind = Find(rewardType);
  return kind != nullptr ? std::optional<int>(kind->itemType) : std::nullopt;
}

void RewardList::SetCount(bool shown, int rewardCount) {
  if (CountSprite) {
    CountSprite->SetActive(shown);
  }
  if (textLabel) {
    // A hidden label keeps its old text, since the text is written only when the count is shown.
    textLabel->gameObject().SetActive(shown);
    if (shown) {
      textLabel->SetText(std::to_string(rewardCount));
    }
  }
}

void RewardList::SetIcon(const char* spriteName) {
  if (Icon) {
    Icon->spriteName = spriteName;
  }
}

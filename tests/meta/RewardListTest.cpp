/*
 * Drives one reward slot through Show and Lock, then reads back its icon name, its count label and
 * the item type of the reward kind. SetUp wires a fresh slot for every test, with the label under
 * the count background and that under the slot. ItemType is asked on the class, so its answer does
 * not depend on what the slot shows.
 */
#include "meta/ui/RewardList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/PItemManager.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "support/EngineFixture.h"

namespace {

using platform::GameObject;

// A slot as the event popups build it: icon, count background and count label.
class RewardListTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    GameObject& root = world().Create("Slot");
    slot = &root.AddComponent<RewardList>();
    slot->Icon = root.AddComponent<platform::Sprite>();
    GameObject& count = world().Create("Count", &root);
    slot->CountSprite = count;
    slot->textLabel = world().Create("Label", &count).AddComponent<platform::Label>();
  }
  // activeSelf ignores the parents, so both objects are asked: an active label under a hidden
  // background is not shown.
  bool CountShown() const {
    return slot->CountSprite->activeSelf() && slot->textLabel->gameObject().activeSelf();
  }
  RewardList* slot = nullptr;
};

TEST_F(RewardListTest, EachKindShowsItsIconAndCount) {
  struct Case {
    int rewardType;
    const char* icon;
    bool countShown;
    std::optional<int> itemType;
  };
  const Case cases[] = {
      {0, "ItemBox-Chain", false, std::nullopt},     {1, "Item-0", true, PItemManager::PetDelete},
      {3, "Item-2", true, PItemManager::MoveInc},    {6, "Item-5", true, PItemManager::Unicorn},
      {7, "Cloverleaf", true, PItemManager::Clover}, {8, "Heart", true, PItemManager::Heart},
      {9, "Strawberry", true, PItemManager::Berry},
  };
  // One slot serves all rows in turn, so the row for kind 1 also proves that the count comes back
  // after kind 0 hid it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewardType);
    slot->Show(c.rewardType, 12);
    EXPECT_EQ(slot->Icon->spriteName, c.icon);
    EXPECT_EQ(CountShown(), c.countShown);
    if (c.countShown) {
      EXPECT_EQ(slot->textLabel->text(), "12");
    }
    EXPECT_EQ(RewardList::ItemType(c.rewardType), c.itemType);
  }
}

TEST_F(RewardListTest, UnknownKindLeavesTheSlotAsItIs) {
  // Gives the slot a state to lose: if an unknown kind were partly applied, the 5 would turn into
  // 3.
  slot->Show(7, 5);
  for (int unknown : {-1, 10, 99}) {
    slot->Show(unknown, 3);
    EXPECT_EQ(slot->Icon->spriteName, "Cloverleaf");
    EXPECT_TRUE(CountShown());
    EXPECT_EQ(slot->textLabel->text(), "5");
    EXPECT_EQ(RewardList::ItemType(unknown), std::nullopt);
  }
}

TEST_F(RewardListTest, LockHidesTheCount) {
  // Starts from a visible count, so that Lock has something to hide.
  slot->Show(9, 10);
  slot->Lock();
  EXPECT_EQ(slot->Icon->spriteName, "ItemBox-Chain");
  EXPECT_FALSE(CountShown());
}

}  // namespace

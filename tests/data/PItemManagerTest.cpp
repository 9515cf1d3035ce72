/*
 * Checks the item counts, their stored form, and the mapping between names, type numbers and icon
 * templates. Boosters are counted in the manager's own list, while hearts, clovers, berries and
 * chestnuts are passed on to PUserManager. The changed flag covers the manager's own counters:
 * Add, Set and Use raise it, Save() answers false while it is down, and a successful save lowers
 * it. Type 10 stands for no item in the name lookups and has no counter.
 */
#include "data/PItemManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "StoredStateFixture.h"
#include "data/PUserManager.h"
#include "framework/GCryptPlayerPrefs.h"
#include "platform/DebugLog.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();

class PItemManagerTest : public StoredStateFixture {
 protected:
  PItemManager& items() { return PItemManager::Inst(); }
  PUserManager& profile() { return PUserManager::Inst(); }
  // Unwraps the counters into plain numbers so that a test can compare the whole list and notice a
  // change in a slot it did not aim at.
  std::vector<int> Counters() {
    std::vector<int> counters;
    for (const GCryptValue<int>& counter : items().listAmount()) {
      counters.push_back(counter.value());
    }
    return counters;
  }
};

TEST_F(PItemManagerTest, UseTakesOneOnlyWhenThereIsOne) {
  EXPECT_FALSE(items().Use(PItemManager::Bomb));
  EXPECT_FALSE(items().changed);

  items().Add(PItemManager::Bomb, 1);
  // Lowered by hand so that the flag seen after Use() was raised by Use() and not left over from
  // Add().
  items().changed = false;
  EXPECT_TRUE(items().Use(PItemManager::Bomb));
  EXPECT_TRUE(items().changed);
  EXPECT_EQ(items().GetAmount(PItemManager::Bomb), 0);
}

TEST_F(PItemManagerTest, CurrenciesGoToTheProfileThroughItsSetters) {
  // With an argument these profile methods set the value; without one they read it.
  profile().Clover(20);
  profile().Heart(4);
  items().Add(PItemManager::Clover, 5);
  EXPECT_EQ(profile().Clover(), 25);
  // 25 - 100 would be -75, and the profile ends at 0.
  items().Add(PItemManager::Clover, -100);
  EXPECT_EQ(profile().Clover(), 0);
  items().Add(PItemManager::Heart, 1);
  EXPECT_EQ(profile().Heart(), 5);
  items().Add(PItemManager::Berry, 3);
  items().Add(PItemManager::Chestnut, 2);
  EXPECT_EQ(profile().Chestnut(), 2);

  // Currency changes are not the manager's own to save, so its flag stays down. GetAmount() reads
  // the manager's counter and not the profile, hence 0 for clovers.
  EXPECT_FALSE(items().changed);
  EXPECT_EQ(items().GetAmount(PItemManager::Clover), 0);
}

TEST_F(PItemManagerTest, CountsSaturateAndABoosterNeverFallsBelowZero) {
  items().Add(PItemManager::Cross, kMax);
  // kMax + 10 does not fit in an int, and signed overflow is undefined in C++, so the sum has to
  // be limited without being computed as a plain int.
  items().Add(PItemManager::Cross, 10);
  EXPECT_EQ(items().GetAmount(PItemManager::Cross), kMax);

  items().Add(PItemManager::MoveInc, 2);
  items().Add(PItemManager::MoveInc, -5);
  EXPECT_EQ(items().GetAmount(PItemManager::MoveInc), 0);

  // Starting from 20 makes the next addition pass the limit. The one after it adds the lowest int
  // to kMax, which gives -1 and so ends at 0.
  profile().Berry(20);
  items().Add(PItemManager::Berry, kMax);
  EXPECT_EQ(profile().Berry(), kMax);
  items().Add(PItemManager::Berry, std::numeric_limits<int>::min());
  EXPECT_EQ(profile().Berry(), 0);
}

TEST_F(PItemManagerTest, TypesWithoutACounterAreRefused) {
  platform::DebugLogCapture log;
  // One number below the range, the first one past it, and one further out. All of them must leave
  // the ten counters and the flag alone.
  for (int type : {-1, static_cast<int>(PItemManager::Total), 11}) {
    items().Add(type, 3);
    items().Set(type, 3);
    EXPECT_FALSE(items().Use(type));
    EXPECT_EQ(items().GetAmount(type), 0);
  }
  EXPECT_FALSE(items().changed);
  EXPECT_EQ(Counters(), std::vector<int>(10, 0));
  EXPECT_TRUE(log.Contains("no item counter for type 10"));
}

TEST_F(PItemManagerTest, StoredCountersAreTenAtListNumbersPaddedWithZeros) {
  // The first three fields fill counters 0 to 2, with the unreadable x taken as 0, and the seven
  // absent ones become 0.
  GCryptPlayerPrefs::SetString("tkw_item_m_nAmount", "7@x@2");
  items().Load(false);
  EXPECT_FALSE(items().changed);
  EXPECT_EQ(Counters(), (std::vector<int>{7, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(items().Save(false));

  // Saving writes all ten counters, not just the changed one, so the x and the short list are gone
  // from the stored text afterwards.
  items().Set(PItemManager::Unicorn, 30);
  ASSERT_TRUE(items().Save(false));
  EXPECT_FALSE(items().changed);
  EXPECT_EQ(GCryptPlayerPrefs::GetString("tkw_item_m_nAmount", ""), "7@0@2@0@0@30@0@0@0@0");

  // Loading replaces every counter: the 7, 2 and 30 held in memory must not survive an empty
  // stored text.
  GCryptPlayerPrefs::SetString("tkw_item_m_nAmount", "");
  items().Load(false);
  EXPECT_EQ(Counters(), std::vector<int>(10, 0));
  // Twelve numbers are stored, and the last two have no counter and are dropped.
  GCryptPlayerPrefs::SetString("tkw_item_m_nAmount", "1@2@3@4@5@6@7@8@9@10@11@12");
  items().Load(false);
  EXPECT_EQ(Counters(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(PItemManagerNamesTest, TableTextsAndTemplateNamesMapToTypes) {
  struct Row {
    const char* text;
    int type;
  };
  // The table texts are matched in Korean, so even "Heart" falls to 10, as do the blank text and
  // the one for a losing draw.
  for (const Row& row :
       {Row{"911헬리", 0}, Row{"자리교체", 1}, Row{"이동물약", 2}, Row{"십자로켓", 3},
        Row{"폭탄", 4}, Row{"유니콘", 5}, Row{"하트", 6}, Row{"클로버", 7}, Row{"딸기", 8},
        Row{"밤", 9}, Row{"꽝", 10}, Row{"Heart", 10}, Row{"", 10}}) {
    EXPECT_EQ(PItemManager::GetTypeByName(row.text), row.type) << row.text;
  }
  // Matching is case-sensitive: "booster-1" is not a booster and gives 10.
  for (const Row& row : {Row{"Booster-0", 0}, Row{"Booster-5", 5}, Row{"Item-Heart", 6},
                         Row{"Item-Clover", 7}, Row{"Item-Strawberry", 8}, Row{"Item-Chestnut", 9},
                         Row{"Item-Skull", 10}, Row{"booster-1", 10}, Row{"", 10}}) {
    EXPECT_EQ(PItemManager::GetTypeByPrefabName(row.text), row.type) << row.text;
  }
  // This index is a different numbering from the type: Item-Heart is 8 here but type 6. Unknown
  // names give 0 and not 10, and Item-Chestnut shares that 0, so the result must not be used as a
  // type.
  for (const Row& row :
       {Row{"Booster-1", 1}, Row{"Booster-5", 5}, Row{"Item-Clover", 6}, Row{"Item-Strawberry", 7},
        Row{"Item-Heart", 8}, Row{"Item-Chestnut", 0}, Row{"Unknown", 0}}) {
    EXPECT_EQ(PItemManager::GetIndexByPrefabName(row.text), row.type) << row.text;
  }
}

// Type 10 still has a template, the skull. Only numbers outside 0 to 10 give no name, so callers
// have to test the optional before using it.
TEST(PItemManagerNamesTest, EveryTypeHasItsIconTemplateAndOtherNumbersNone) {
  EXPECT_EQ(PItemManager::GetPrefabNameByType(0), "Prefabs/Booster/Booster-0");
  EXPECT_EQ(PItemManager::GetPrefabNameByType(5), "Prefabs/Booster/Booster-5");
  EXPECT_EQ(PItemManager::GetPrefabNameByType(6), "Prefabs/Booster/Item-Heart");
  EXPECT_EQ(PItemManager::GetPrefabNameByType(7), "Prefabs/Booster/Item-Clover");
  EXPECT_EQ(PItemManager::GetPrefabNameByType(8), "Prefabs/Booster/Item-Strawberry");
  EXPECT_EQ(PItemManager::GetPrefabNameByType(9), "Prefabs/Booster/Item-Chestnut");
  EXPECT_EQ(PItemManager::GetPrefabNameByType(10), "Prefabs/Booster/Item-Skull");
  EXPECT_EQ(PItemManager::GetPrefabNameByType(11), std::nullopt);
  EXPECT_EQ(PItemManager::GetPrefabNameByType(-1), std::nullopt);
}

TEST_F(PItemManagerTest, AnIconIsPlacedActiveAtTheHolderOriginWithScaleOne) {
  // The template gets an odd position and scale on purpose, to show that placing the icon resets
  // both.
  engine().templates().Register("Prefabs/Booster/Booster-3", [](platform::GameObject& root) {
    root.transform().SetLocalPosition({5, 6, 0});
    root.transform().SetLocalScale({2, 2, 2});
  });
  platform::GameObject& holder = world().Create("Holder");
  // The holder stands away from the world origin, so a local position of zero means at the holder
  // and not at the centre of the world.
  holder.transform().SetLocalPosition({100, 0, 0});

  platform::GameObject* icon = PItemManager::MakeBoosterIcon(PItemManager::Cross, holder);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->parent(), &holder);
  EXPECT_TRUE(icon->activeInHierarchy());
  EXPECT_EQ(icon->transform().localPosition(), platform::Vec3{});
  EXPECT_EQ(icon->transform().localScale(), platform::Vec3::One());
}

TEST_F(PItemManagerTest, AMissingIconTemplateIsLoggedWithItsTypeAndGivesNone) {
  platform::GameObject& holder = world().Create("Holder");
  platform::DebugLogCapture log;
  // No template is registered in this test, so a valid type with a valid name still yields null,
  // and the log names the type.
  EXPECT_EQ(PItemManager::MakeBoosterIcon(PItemManager::Heart, holder), nullptr);
  EXPECT_TRUE(log.Contains("item type 6"));

  log.Clear();
  // A number without a template name gives null too, but silently. Neither failure may leave a
  // half-made child under the holder.
  EXPECT_EQ(PItemManager::MakeBoosterIcon(11, holder), nullptr);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(holder.childCount(), 0u);
}

}  // namespace

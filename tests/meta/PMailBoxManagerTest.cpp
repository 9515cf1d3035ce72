/*
 * Follows mails from posting through storage to collection. Add gives a mail the next number and
 * puts it into the box, a step or a quit writes the box and its counter to the preference store,
 * and ApplyReward removes the mail and credits its item to the profile or the inventory. Several
 * tests write damaged or outdated store contents first and then restart, so that loading has to
 * repair the counter or drop records. Log captures check that such cases leave a trace.
 */
#include "meta/PMailBoxManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "MailRunFixture.h"
#include "framework/GCryptPlayerPrefs.h"
#include "platform/DebugLog.h"

namespace {

using E_ITEM = PItemManager::E_TYPE;
using E_MAIL = PMailBoxManager::E_TYPE;

class PMailBoxManagerTest : public MailRunFixture {
 protected:
  std::vector<int> Keys() {
    std::vector<int> keys;
    for (const auto& [seq, mail] : box().dic()) {
      keys.push_back(seq);
    }
    return keys;
  }
  // What the store holds of the mail box once the save cycle has run.
  std::string StoredDic() {
    // The dictionary is used without a check for its absence, so the box must have been stored
    // before this is called.
    return GCryptPlayerPrefs::Value(*GCryptPlayerPrefs::GetDictionary(PMailBoxManager::kKeyDic))
        .dump();
  }
  // Writes the mail box's keys as an older or damaged save left them (none: no counter), for the
  // next run; what this run changed is stored first.
  void StoreAsFound(const GCryptPlayerPrefs::Dictionary& dic, std::optional<int> seq) {
    // Without this step the quit inside Restart could still write this run's mail box over the
    // prepared keys.
    Step();
    GCryptPlayerPrefs::SetDictionary(PMailBoxManager::kKeyDic, dic);
    if (seq) {
      GCryptPlayerPrefs::SetInt(PMailBoxManager::kKeySeq, *seq);
    } else {
      GCryptPlayerPrefs::SetString(PMailBoxManager::kKeySeq, "");
    }
    ASSERT_TRUE(GCryptPlayerPrefs::Save());
  }
};

TEST_F(PMailBoxManagerTest, AMailIsStoredAsItsRecordTextUnderItsNumberAndReadBack) {
  EXPECT_EQ(box().Add(E_MAIL::E_QUEST, E_ITEM::Clover, 30, 0), 1);
  EXPECT_EQ(box().Add(E_MAIL::E_REWARD_LV, E_ITEM::Bomb, 1, 25), 2);
  EXPECT_EQ(box().Add(99, E_ITEM::Total, 4, 0), 3);  // no such source: stored as its number
  EXPECT_EQ(box().AlertCount(), 3);
  Step();
  EXPECT_FALSE(box().changed);
  // The fields are number, source, item, count and level. The source and the item are written by
  // name where they have one.
  EXPECT_EQ(StoredDic(),
            R"({"1":"1&E_QUEST&Clover&30&0","2":"2&E_REWARD_LV&Bomb&1&25","3":"3&99&Total&4&0"})");
  EXPECT_EQ(GCryptPlayerPrefs::GetInt(PMailBoxManager::kKeySeq, -1), 3);
  EXPECT_FALSE(box().Save(false)) << "nothing changed since";

  Restart();
  ASSERT_EQ(Keys(), (std::vector<int>{1, 2, 3}));
  const PMail& reward = box().dic().at(2);
  EXPECT_EQ(reward.rewardType(), E_MAIL::E_REWARD_LV);
  EXPECT_EQ(reward.itemType(), E_ITEM::Bomb);
  EXPECT_EQ(reward.count(), 1);
  EXPECT_EQ(reward.lv(), 25);
  EXPECT_EQ(box().dic().at(3).rewardType(), 99);
  // Loading by itself must not mark the box as changed, or each start would cause a save.
  EXPECT_FALSE(box().changed);
}

TEST_F(PMailBoxManagerTest, NumbersAreNeverReusedAcrossCollectingAndRestarts) {
  for (int i = 0; i < 3; ++i) {
    box().Add(E_MAIL::E_LAB, E_ITEM::Cross, 1, 0);
  }
  ASSERT_TRUE(box().ApplyReward(2));
  // Mail 2 leaves a gap that is not filled: the next number follows the counter, not the size of
  // the box or the lowest free number.
  EXPECT_EQ(box().Add(E_MAIL::E_LAB, E_ITEM::Cross, 1, 0), 4);
  EXPECT_EQ(Keys(), (std::vector<int>{1, 3, 4}));

  Restart();
  EXPECT_EQ(box().lastSeq(), 4);
  // Mails 1 and 3 remain, so the highest stored number is now 3. Only a counter stored on its own
  // can still say 4 after the restart.
  ASSERT_TRUE(box().ApplyReward(4));
  Restart();
  EXPECT_EQ(box().lastSeq(), 4) << "the counter stays when the last mail is collected";
  EXPECT_EQ(box().Add(E_MAIL::E_LAB, E_ITEM::Cross, 1, 0), 5);
}

TEST_F(PMailBoxManagerTest, AStaleOrMissingCounterNeverHandsOutTheNumberOfAStoredMail) {
  // A counter behind the mails, a missing one and a negative one. In each case the highest stored
  // number, 5, has to win, which makes the next mail 6.
  const std::optional<int> counters[] = {1, std::nullopt, -3};
  for (const std::optional<int>& counter : counters) {
    SCOPED_TRACE(counter.value_or(-999));
    GCryptPlayerPrefs::Dictionary dic;
    dic["2"] = "2&E_QUEST&Clover&30&0";
    dic["5"] = "5&E_LAB&Bomb&2&0";
    // This replaces the whole dictionary, so mail 6 of the pass before is gone and the count of 3
    // at the end is the two stored mails plus the new one.
    StoreAsFound(dic, counter);
    // The capture starts before the restart because the line about the counter is logged while
    // loading.
    platform::DebugLogCapture log;
    Restart();
    EXPECT_EQ(box().lastSeq(), 5);
    EXPECT_TRUE(log.Contains("counter"));
    EXPECT_EQ(box().Add(E_MAIL::E_ROULETTE, E_ITEM::Heart, 1, 0), 6);
    EXPECT_EQ(box().dic().at(5).itemType(), E_ITEM::Bomb) << "the stored mail is kept";
    EXPECT_EQ(box().AlertCount(), 3);
  }
}

TEST_F(PMailBoxManagerTest, ACounterAtTheLastNumberPostsNothingRatherThanWrapAround) {
  GCryptPlayerPrefs::Dictionary dic;
  dic["3"] = "3&E_QUEST&Clover&30&0";
  StoreAsFound(dic, std::numeric_limits<int>::max());
  Restart();
  platform::DebugLogCapture log;
  // One more than the largest int would overflow, so nothing is posted and 0, which is no mail's
  // number, is returned.
  EXPECT_EQ(box().Add(E_MAIL::E_ROULETTE, E_ITEM::Heart, 1, 0), 0);
  EXPECT_TRUE(log.Contains("no sequence number is left"));
  EXPECT_EQ(Keys(), (std::vector<int>{3}));
  EXPECT_EQ(box().lastSeq(), std::numeric_limits<int>::max());
}

TEST_F(PMailBoxManagerTest, EachItemTypeIsCreditedWhereItIsCounted) {
  struct Case {
    E_ITEM item;
    std::function<int()> balance;
  };
  // The first four are balances of the profile, the others amounts in the inventory. Each is read
  // through its own getter, so a credit to the wrong place shows.
  const Case cases[] = {
      {E_ITEM::Berry, [this] { return profile().Berry(); }},
      {E_ITEM::Clover, [this] { return profile().Clover(); }},
      {E_ITEM::Heart, [this] { return profile().Heart(); }},
      {E_ITEM::Chestnut, [this] { return profile().Chestnut(); }},
      {E_ITEM::PetDelete, [this] { return items().GetAmount(E_ITEM::PetDelete); }},
      {E_ITEM::ChangePos, [this] { return items().GetAmount(E_ITEM::ChangePos); }},
      {E_ITEM::MoveInc, [this] { return items().GetAmount(E_ITEM::MoveInc); }},
      {E_ITEM::Cross, [this] { return items().GetAmount(E_ITEM::Cross); }},
      {E_ITEM::Bomb, [this] { return items().GetAmount(E_ITEM::Bomb); }},
      {E_ITEM::Unicorn, [this] { return items().GetAmount(E_ITEM::Unicorn); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const int before = c.balance();
    const int seq = box().Add(E_MAIL::E_BATTLEZONE, c.item, 7, 0);
    ASSERT_TRUE(box().ApplyReward(seq));
    // Hearts are credited in full as well, although the recharge already stops at 5.
    EXPECT_EQ(c.balance(), before + 7);
    EXPECT_EQ(box().AlertCount(), 0);
    // Collected once: a second press finds no mail and credits nothing.
    EXPECT_FALSE(box().ApplyReward(seq));
    EXPECT_EQ(c.balance(), before + 7);
  }
  // Both the balances and the emptied mail box reach the next run.
  Restart();
  EXPECT_EQ(profile().Chestnut(), 7);
  EXPECT_EQ(items().GetAmount(E_ITEM::Unicorn), 7);
  EXPECT_EQ(box().AlertCount(), 0);
}

TEST_F(PMailBoxManagerTest, AHeartMailGoesThroughTheProfilesHeartsAndTheirTimer) {
  // While no recharge runs, the profile gives this text in place of a remaining time, so comparing
  // with it tells whether the timer is on.
  const std::string full = engine().localization().Get("Manager_heart");
  profile().Heart(5);
  profile().Heart(4);  // one spent: the recharge runs
  ASSERT_NE(profile().HeartExpiredTime(), full);
  const int seq = box().Add(E_MAIL::E_RANDOMADS, E_ITEM::Heart, 1, 0);
  ASSERT_TRUE(box().ApplyReward(seq));
  EXPECT_EQ(profile().Heart(), 5);
  EXPECT_EQ(profile().HeartExpiredTime(), full) << "full again: the recharge stops";
}

TEST_F(PMailBoxManagerTest, AMailOfNoItemOrNoCountIsRemovedWithoutCredit) {
  struct Case {
    int item;
    int count;
  };
  // These cover the end marker of the item types, numbers above and below the range, a zero count
  // and negative counts.
  const Case cases[] = {{E_ITEM::Total, 5},    {99, 5},           {-1, 5}, {E_ITEM::Clover, 0},
                        {E_ITEM::Clover, -40}, {E_ITEM::Bomb, -1}};
  // The balance starts above zero so that a wrongly applied count of -40 would show as 10.
  profile().Clover(50);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " x " + std::to_string(c.count));
    platform::DebugLogCapture log;
    const int seq = box().Add(E_MAIL::E_HUNGRY_COUPON, c.item, c.count, 0);
    // True means that the mail was found and removed, not that something was credited. This way a
    // worthless mail cannot stay in the box for good.
    EXPECT_TRUE(box().ApplyReward(seq));
    EXPECT_EQ(box().AlertCount(), 0);
    EXPECT_EQ(profile().Clover(), 50);
    EXPECT_EQ(items().GetAmount(E_ITEM::Bomb), 0);
    EXPECT_TRUE(log.Contains("without credit"));
  }
}

TEST_F(PMailBoxManagerTest, DamagedStoredRecordsAreDroppedWithALogLineAndTheOthersLoad) {
  GCryptPlayerPrefs::Dictionary dic;
  dic["1"] = "1&E_QUEST&Clover&30&0";
  dic["2"] = "2&E_QUEST&Clover";         // a field missing
  dic["3"] = "3&E_NOTHING&Clover&30&0";  // no such source
  dic["4"] = "4&E_LAB&Sword&1&0";        // no such item
  dic["6"] = 6;                          // no record text
  dic["7"] = "0&E_LAB&Bomb&1&0";         // numbered 0
  dic["8"] = "-8&E_LAB&Bomb&1&0";        // numbered below 0
  dic["90"] = "9&7&3&x&0";               // numbers for names; a count that is no number
  dic["10"] = "10&E_LEVELCLEARREWARD&Berry&2&0";
  StoreAsFound(dic, 10);
  platform::DebugLogCapture log;
  Restart();
  // The mail under key 90 appears as 9: the number inside the record counts, not the key it was
  // stored under.
  EXPECT_EQ(Keys(), (std::vector<int>{1, 9, 10})) << "each under its own number";
  // One line for each dropped record, those under keys 2, 3, 4, 6, 7 and 8. The unreadable count
  // of mail 9 is taken as 0 without a line.
  EXPECT_EQ(log.lines().size(), 6u);
  EXPECT_TRUE(log.Contains("2&E_QUEST&Clover"));
  EXPECT_TRUE(log.Contains("4&E_LAB&Sword&1&0"));
  const PMail& numbers = box().dic().at(9);
  // The record 9&7&3&x&0 gives source 7 and item 3, so plain numbers are accepted in place of both
  // names.
  EXPECT_EQ(numbers.rewardType(), E_MAIL::E_COUPON);
  EXPECT_EQ(numbers.itemType(), E_ITEM::Cross);
  EXPECT_EQ(numbers.count(), 0);
  EXPECT_EQ(box().Add(E_MAIL::E_LAB, E_ITEM::Bomb, 1, 0), 11);
}

TEST_F(PMailBoxManagerTest, ASourceWithoutATitleShowsTheUntitledOne) {
  EXPECT_EQ(PMailBoxManager::TitleKey(E_MAIL::E_REWARD_LV), "PopMail_rewards");
  EXPECT_EQ(PMailBoxManager::TitleKey(E_MAIL::E_STRAWBERRYLEVEL), "EventLv Clear");
  EXPECT_EQ(PMailBoxManager::TitleKey(E_MAIL::E_LEVELCLEARREWARD), "PopMail_LevelReward");
  // Numbers without a title of their own, below zero included, share one fallback key, so a lookup
  // still returns a key that can be shown.
  for (int none : {0, 18, -1}) {
    EXPECT_EQ(PMailBoxManager::TitleKey(none), "PopMail_nonetitle") << none;
  }
}

}  // namespace

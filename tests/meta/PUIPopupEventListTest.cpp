/*
 * Covers the event list, the details of one event and the popups that pay its reward, on a map
 * whose event manager takes part in saving. The manager's event entries are the source: rows take
 * their window from them, the details lay out their rewards in four slots, and the map's event
 * check passes a due event to its reward popup. Taking a reward posts mails and sets a taken flag,
 * and both must survive a restart. Tests change the entries or a row's window before the popup
 * that reads them is shown.
 */
#include "meta/ui/PUIPopupEventList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MailRunFixture.h"
#include "data/PItemManager.h"
#include "framework/GText.h"
#include "meta/PEventSetting.h"
#include "meta/PGameEventManager.h"
#include "meta/PMailBoxManager.h"
#include "meta/ui/PMetaTemplates.h"
#include "meta/ui/PUIPopupEventDetails.h"
#include "meta/ui/PUIPopupRewardEvent.h"
#include "meta/ui/PUIPopupRewardGetFlower.h"
#include "meta/ui/PUIPopupRewardLevelClear.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "worldmap/PCheckEvent.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapTemplates.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;
using E_POPUP = PWorldMapUIManager::E_POPUP;
using E_ITEM = PItemManager::E_TYPE;

// The map of runs on one save folder with the event manager in the save cycle, its events the
// shipped ones of the current month.
class PUIPopupEventListTest : public MailRunFixture {
 protected:
  // Joined in the constructor, which runs before SetUp, so the loads that follow include the
  // events.
  PUIPopupEventListTest() {
    PStorage::Join(PStorage::GameEvent,
                   {[](bool cloud) { PGameEventManager::Inst().Load(cloud); }});
  }
  void SetUp() override {
    MailRunFixture::SetUp();
    EnterMap();
  }
  void TearDown() override {
    PUserManager::SetSfxMuteListener(nullptr);
    MailRunFixture::TearDown();
  }
  // Templates, scene and popups are registered before the map is loaded by name, and the two
  // frames let its objects start before a test touches them.
  void EnterMap() {
    RegisterWorldMapTemplates(engine().templates());
    RegisterMetaTemplates(engine().templates());
    PSceneWorldMap::RegisterScene(engine().scenes());
    PWorldMapUIManager::Install();
    profile().IsFirstPlay(false);
    PWorldMapManager::Inst().SetWorldOpen("1", true);
    engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
    engine().scenes().ApplyPendingLoad();
    Frames(2);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      backend().StepFrame();
    }
  }
  static PGameEventManager& events() { return PGameEventManager::Inst(); }
  // The result is dereferenced without a check, so the id must belong to an installed popup of
  // type T or of a class derived from it.
  template <class T>
  static T& PopupOf(E_POPUP id) {
    return *PWorldMapUIManager::Inst().PopupOf<T>(id);
  }
  // Each slot as "icon count", the count left out where it is hidden.
  static std::vector<std::string> Slots(const PUIPopupEventRewards& popup) {
    std::vector<std::string> slots;
    for (const auto& slot : popup.Rewardlist) {
      std::string shown = slot->Icon->spriteName;
      if (slot->CountSprite->activeSelf()) {
        shown += " " + slot->textLabel->text();
      }
      slots.push_back(shown);
    }
    return slots;
  }
  // Counts the mails by the source they carry, whatever their item; the comparison adds one for a
  // match and zero otherwise.
  int MailsOf(int source) {
    int mails = 0;
    for (const auto& [seq, mail] : box().dic()) {
      mails += mail.rewardType() == source;
    }
    return mails;
  }
};

TEST_F(PUIPopupEventListTest, EachEventRowShowsItsDetailsWithTheLiveEventsRewards) {
  struct Case {
    const char* row;
    const char* desc;
    const char* period;
    const char* title;
    std::vector<std::string> slots;
  };
  // An empty slot shows this sprite and no count, so Slots gives the bare name. An event with two
  // rewards ends in two of these, and one without rewards shows four.
  const char* const kLocked = "ItemBox-Chain";
  const Case cases[] = {
      {"GameEvent (Level Clear)",
       "EventInfo_1",
       "Event1_period",
       "EventList-LevelClear",
       {"Cloverleaf 20", "Item-0 1", kLocked, kLocked}},
      {"GameEvent (Get Flower)",
       "EventInfo_3",
       "Event3_period",
       "EventList-GetFlower",
       {"Heart 3", "Strawberry 5", kLocked, kLocked}},
      {"GameEvent (Infinity Heart)",
       "EventInfo_2",
       "Event2_period",
       "EventList-InfinityHeart",
       {kLocked, kLocked, kLocked, kLocked}},
  };
  auto& list = PopupOf<PUIPopupEventList>(E_POPUP::EventList);
  list.Show();
  Frames(1);
  auto& details = PopupOf<PUIPopupEventDetails>(E_POPUP::EventDetails);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // Hidden before each press, so that a popup left open by the row before cannot pass for one
    // opened by this row.
    details.Hide();
    GameObject* row = list.gameObject().Find(std::string("Grid/") + c.row);
    ASSERT_NE(row, nullptr);
    row->Find("Button (Detail)")->GetComponent<platform::Button>()->OnClick();
    Frames(1);
    EXPECT_TRUE(details.IsShowing());
    EXPECT_EQ(details.EventDesc->text(), GText::LocalText(c.desc));
    EXPECT_EQ(details.EventPeriod->text(), GText::LocalText(c.period));
    EXPECT_EQ(details.titleImg->spriteName,
              std::string(PUIPopupEventDetails::kTitlePath) + c.title);
    EXPECT_EQ(Slots(details), c.slots);
  }
  details.Hide();
  list.OnClickDetail("GameEvent (Roulette)");
  EXPECT_FALSE(details.IsShowing()) << "another name does nothing";
}

// The list shows the events that are live: a row whose window is over gives its place to the
// next one.
TEST_F(PUIPopupEventListTest, TheListShowsOnlyTheLiveEventsAndCloseRanks) {
  auto& list = PopupOf<PUIPopupEventList>(E_POPUP::EventList);
  GameObject* flower = list.gameObject().Find("Grid/GameEvent (Get Flower)");
  GameObject* heart = list.gameObject().Find("Grid/GameEvent (Infinity Heart)");
  ASSERT_NE(flower, nullptr);
  ASSERT_NE(heart, nullptr);
  // The row got its window from the manager's second entry when it was made, which shows that the
  // change below acts on the value the list uses.
  EXPECT_EQ(flower->GetComponent<PEventSetting>()->EndTime, events().EL[1].EndDate);
  // The window is moved into the past before the list is shown, as showing it is what sorts out
  // the rows.
  flower->GetComponent<PEventSetting>()->EndTime = "01-31-2020";
  // The place is noted before showing, because the heart row should move up into it when the
  // flower row drops out.
  const float flowerPlace = flower->transform().localPosition().y;
  list.Show();
  Frames(1);
  EXPECT_TRUE(list.gameObject().Find("Grid/GameEvent (Level Clear)")->activeSelf());
  EXPECT_FALSE(flower->activeSelf()) << "its window is over";
  EXPECT_TRUE(heart->activeSelf());
  EXPECT_FLOAT_EQ(heart->transform().localPosition().y, flowerPlace) << "in the flower's place";
}

TEST_F(PUIPopupEventListTest, TheDetailsFollowTheEventsOfTheManagerAndAMissingOneIsLocked) {
  // Five rewards for four slots: the first four appear in their given order and the strawberries
  // are left out.
  events().EL[1].reward = {{RewardType::Booster5, 2},
                           {RewardType::Item_Clover, 1},
                           {RewardType::Booster3, 4},
                           {RewardType::Item_Heart, 5},
                           {RewardType::Item_StarwBerry, 6}};
  auto& list = PopupOf<PUIPopupEventList>(E_POPUP::EventList);
  auto& details = PopupOf<PUIPopupEventDetails>(E_POPUP::EventDetails);
  list.OnClickDetail("GameEvent (Get Flower)");
  EXPECT_EQ(Slots(details),
            (std::vector<std::string>{"Item-5 2", "Cloverleaf 1", "Item-3 4", "Heart 5"}))
      << "a reward beyond the slots is not shown";
  // Only the first entry is left, so the flower event at index 1 no longer exists. Asking for its
  // details again must read the shortened list and lock all four slots instead of keeping the old
  // rewards.
  events().EL.resize(1);
  list.OnClickDetail("GameEvent (Get Flower)");
  EXPECT_EQ(Slots(details), std::vector<std::string>(4, "ItemBox-Chain"));
}

// The map's event check hands the due event's rewards to its popup, which lays them out and mails
// them once.
TEST_F(PUIPopupEventListTest, TakingAnEventRewardMailsItOnceAndKeepsItTakenOverARestart) {
  struct Case {
    E_POPUP popup;
    int source;
    std::size_t entry;
    // The member pointers let one loop body serve both events: count brings an event to its goal,
    // and taken reads the flag of that same event.
    void (PGameEventManager::*count)(int);
    bool (PGameEventManager::*taken)() const;
  };
  const Case cases[] = {
      {E_POPUP::RewardLevelClear, PMailBoxManager::E_LEVELCLEAR, 0, &PGameEventManager::LevelClear,
       &PGameEventManager::IsRewardLevelClear},
      {E_POPUP::RewardGetFlower, PMailBoxManager::E_GETFLOWER, 1, &PGameEventManager::GetFlower,
       &PGameEventManager::IsRewardGetFlower},
  };
  for (const Case& c : cases) {
    EventList& entry = events().EL[c.entry];
    // The None entry in the middle keeps its slot, shown locked, but posts no mail. So four slots
    // are drawn and two mails are expected.
    entry.reward = {
        {RewardType::Item_StarwBerry, 10}, {RewardType::None, 0}, {RewardType::Booster2, 1}};
    (events().*c.count)(entry.ClearCount);
    // With the count at the entry's goal the reward is due; the check is called directly so that
    // the popup is open on the next line.
    platform::Engine::Current().world().FindComponent<PCheckEvent>()->CheckEvent();
    auto& popup = PopupOf<PUIPopupRewardEvent>(c.popup);
    ASSERT_TRUE(popup.IsShowing());

    EXPECT_EQ(Slots(popup), (std::vector<std::string>{"Strawberry 10", "ItemBox-Chain", "Item-2 1",
                                                      "ItemBox-Chain"}));
    Frames(1);
    // The back key comes first and OnGet follows on the same popup. However the two share the
    // work, together they may leave only one set of mails.
    engine().input().QueueBackKey();
    Frames(1);
    popup.OnGet();
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_EQ(MailsOf(c.source), 2) << "one set of mails";
    EXPECT_TRUE((events().*c.taken)());
  }
  // The loop used the popups through their common base, so their concrete classes are checked
  // here.
  EXPECT_NE(PWorldMapUIManager::Inst().PopupOf<PUIPopupRewardLevelClear>(E_POPUP::RewardLevelClear),
            nullptr);
  EXPECT_NE(PWorldMapUIManager::Inst().PopupOf<PUIPopupRewardGetFlower>(E_POPUP::RewardGetFlower),
            nullptr);
  // The new run reads the same save folder. Flags and mails must both come back, since a lost flag
  // would let the event pay again.
  Restart();
  EXPECT_TRUE(events().IsRewardLevelClear());
  EXPECT_TRUE(events().IsRewardGetFlower());
  // Still two for each source, so neither the restart nor the map's event check has posted a
  // second set.
  EXPECT_EQ(MailsOf(PMailBoxManager::E_LEVELCLEAR), 2);
  EXPECT_EQ(MailsOf(PMailBoxManager::E_GETFLOWER), 2);
}

TEST_F(PUIPopupEventListTest, ARewardPopupWithoutRewardsStillMarksTheRewardTaken) {
  auto& popup = PopupOf<PUIPopupRewardEvent>(E_POPUP::RewardGetFlower);
  // The popup is shown without the event check, so its own empty list decides: no mail is posted,
  // yet the event counts as taken, and the other event's flag stays unset.
  popup.Rewards.clear();
  popup.Show();
  popup.OnGet();
  EXPECT_TRUE(box().dic().empty());
  EXPECT_TRUE(events().IsRewardGetFlower());
  EXPECT_FALSE(events().IsRewardLevelClear());
}

}  // namespace

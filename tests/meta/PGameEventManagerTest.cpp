#include "meta/PGameEventManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "data/PStorage.h"
#include "data/PUserManager.h"
#include "framework/GameSettings.h"
#include "meta/PEventSetting.h"
#include "meta/ui/PMetaTemplates.h"
#include "platform/DeviceClock.h"
#include "platform/GameObject.h"
#include "platform/HeadlessBackend.h"
#include "support/TempDir.h"
#include "worldmap/PCheckEvent.h"
#include "worldmap/PHudExchange.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapTemplates.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::DateTime;
using E_POPUP = PWorldMapUIManager::E_POPUP;

// Runs of the game one after the other on one save folder, with the events of March 2026; each
// run starts at a clock time of the test's choosing from what the runs before it stored.
class PGameEventManagerTest : public ::testing::Test {
 protected:
  PGameEventManagerTest() {
    GameSettings().Set("aes_key", "0123456789abcdef0123456789ABCDEF");
    GameSettings().Set("event_calendar", "03-15-2026");
    PStorage::Join(PStorage::User, PStorage::SavedMember<PUserManager>());
    PStorage::Join(PStorage::WorldMap, PStorage::SavedMember<PWorldMapManager>());
    PStorage::Join(PStorage::GameEvent,
                   {[](bool cloud) { PGameEventManager::Inst().Load(cloud); }});
  }
  ~PGameEventManagerTest() override { GameSettings().Set("event_calendar", ""); }
  void SetUp() override { Restart(Day(10)); }
  void TearDown() override { m_run.reset(); }

  static DateTime Day(int day, int hour = 12) { return DateTime::FromFields(2026, 3, day, hour); }

  // A new run whose last run was killed: nothing was saved at its end.
  void Restart(DateTime now) {
    m_run.reset();
    m_run = std::make_unique<Run>(m_saves.path(), now);
    PStorage::Inst().Load();
  }
  void EnterMap() {
    platform::Engine& engine = m_run->engine;
    RegisterWorldMapTemplates(engine.templates());
    RegisterMetaTemplates(engine.templates());
    PSceneWorldMap::RegisterScene(engine.scenes());
    PWorldMapUIManager::Install();
    PUserManager::Inst().IsFirstPlay(false);
    PWorldMapManager::Inst().SetWorldOpen("1", true);
    engine.scenes().LoadScene(PSceneWorldMap::kSceneName);
    engine.scenes().ApplyPendingLoad();
    m_run->backend.StepFrames(2);
  }
  static PGameEventManager& events() { return PGameEventManager::Inst(); }
  static PCheckEvent& check() {
    return *platform::Engine::Current().world().FindComponent<PCheckEvent>();
  }
  static bool Showing(E_POPUP popup) {
    const PUIPopup* shown = PWorldMapUIManager::Inst().Popup(popup);
    return shown != nullptr && shown->IsShowing();
  }
  static void Hide(E_POPUP popup) {
    PWorldMapUIManager::Inst().Popup(popup)->gameObject().SetActive(false);
  }
  platform::DeviceClock& clock() { return m_run->engine.clock(); }
  void Step() { m_run->backend.StepFrames(1); }

 private:
  struct Run {
    Run(const std::filesystem::path& saveDir, DateTime now)
        : engine(Options(saveDir, now)), backend(engine) {}
    static platform::EngineOptions Options(const std::filesystem::path& saveDir, DateTime now) {
      platform::EngineOptions options;
      options.resources = MOSSBURY_RESOURCES_DIR;
      options.clock = platform::DeviceClock::Virtual(now);
      options.seed = 7;
      options.deviceLanguage = "English";
      options.saveDir = saveDir;
      return options;
    }
    platform::Engine engine;
    platform::HeadlessBackend backend;
  };

  testing_support::TempDir m_saves;
  std::unique_ptr<Run> m_run;
};

// The event window leaves out both of its ends; a dated object keeps both. A date that does not
// parse is no window.
TEST_F(PGameEventManagerTest, TheEventWindowIsStrictAndTheDatedObjectsWindowIncludesItsEnds) {
  const PEventWindow window("03-01-2026", "03-31-2026 23:59:59");
  struct Case {
    DateTime now;
    bool open, contains;
  };
  const DateTime start = DateTime::FromFields(2026, 3, 1);
  const DateTime end = DateTime::FromFields(2026, 3, 31, 23, 59, 59);
  for (const Case& c : {Case{start.AddSeconds(-1), false, false}, Case{start, false, true},
                        Case{start.AddSeconds(1), true, true}, Case{end.AddSeconds(-1), true, true},
                        Case{end, false, true}, Case{end.AddSeconds(1), false, false}}) {
    EXPECT_EQ(window.IsOpen(c.now), c.open) << c.now.ToInvariantString();
    EXPECT_EQ(window.Contains(c.now), c.contains) << c.now.ToInvariantString();
  }
  for (const char* bad : {"2026-03-01", "3-1-2026", "02-30-2026", "03-01-2026 24:00", "", "x"}) {
    EXPECT_FALSE(PEventWindow(bad, "03-31-2026").Contains(Day(10))) << bad;
  }
}

// The shipped events are live by the device clock inside the calendar's month only.
TEST_F(PGameEventManagerTest, AShippedEventIsLiveOnlyInsideItsMonth) {
  ASSERT_EQ(events().EL.size(), 2u);
  struct Case {
    DateTime now;
    bool live;
  };
  for (const Case& c : {Case{DateTime::FromFields(2026, 3, 1), false}, Case{Day(1, 1), true},
                        Case{DateTime::FromFields(2026, 3, 31, 23, 59, 58), true},
                        Case{DateTime::FromFields(2026, 4, 1), false}}) {
    clock().Set(c.now);
    for (const EventList& entry : events().EL) {
      EXPECT_EQ(PGameEventManager::IsLive(entry), c.live) << c.now.ToInvariantString();
    }
  }
}

// Seeds 2, 4, 6 repeat weekly up to the end's day of the month; the day is an infinite-heart day
// only inside the window, and anything but three seeds switches the hearts off.
TEST_F(PGameEventManagerTest, TheInfiniteHeartDaysGrowFromTheirSeedsUpToTheEnd) {
  struct Case {
    std::vector<int> seeds;
    DateTime now;
    bool onHeart;
  };
  const std::vector<int> days = {2, 4, 6, 9, 11, 13, 16, 18, 20, 23, 25, 27};
  for (const Case& c : {Case{{2, 4, 6}, DateTime::FromFields(2026, 2, 9, 8), true},
                        Case{{2, 4, 6}, DateTime::FromFields(2026, 2, 10, 8), false},
                        Case{{2, 4, 6}, DateTime::FromFields(2026, 3, 9, 8), false},
                        Case{{2, 4}, DateTime::FromFields(2026, 2, 9, 8), false}}) {
    clock().Set(c.now);
    events().HeratEvent.StartDate = "02-01-2026";
    events().HeratEvent.EndDate = "02-28-2026";
    events().HeratEvent.TargetDays = c.seeds;
    events().SetUp();
    EXPECT_EQ(events().HeratEvent.OnHeart, c.onHeart) << c.now.ToInvariantString();
    if (c.seeds.size() == 3) {
      EXPECT_EQ(events().HeratEvent.TargetDays, days);
    }
  }
  events().HeratEvent.EndDate = "02-27-2026 23:00";
  events().HeratEvent.TargetDays = {2, 4, 6};
  events().SetUp();
  EXPECT_EQ(events().HeratEvent.TargetDays, days) << "the end's own day is one";
}

// Every change of a counter or a stage's state is stored at once: a run killed right after keeps
// it, also in a run that raises it further.
TEST_F(PGameEventManagerTest, ARestartKeepsTheCountersAndTheStageStates) {
  events().AddLevelClear();
  events().AddLevelClear();
  events().AddFlower();
  events().ClearStrawberryStage("Strawberry-C");
  Restart(Day(11));
  EXPECT_EQ(events().LevelClear(), 2);
  EXPECT_EQ(events().GetFlower(), 1);
  EXPECT_EQ(events().IsClearStrawberry(2), StrawberryClearState::Cleared);
  EXPECT_EQ(events().IsClearStrawberry(1), StrawberryClearState::NotCleared);
  events().RewardTaken(EType::GetFlower);
  Restart(Day(12));
  EXPECT_TRUE(events().IsRewardGetFlower());
  EXPECT_FALSE(events().IsRewardLevelClear());
}

// A stage number outside A to E is a stage never cleared and takes no state; counters never go
// below 0.
TEST_F(PGameEventManagerTest, LookupsOutsideTheStagesAndNegativeCountsAreRefused) {
  for (int i : {-1, PGameEventManager::kStrawberryStageCount}) {
    events().IsClearStrawberry(i, StrawberryClearState::Cleared);
    EXPECT_EQ(events().IsClearStrawberry(i), StrawberryClearState::NotCleared) << i;
  }
  events().LevelClear(-3);
  events().GetFlower(-1);
  EXPECT_EQ(events().LevelClear(), 0);
  EXPECT_EQ(events().GetFlower(), 0);
}

// The map offers a due reward once: a flower reward only while the counter is exactly at its
// goal, and not again once it is taken.
TEST_F(PGameEventManagerTest, TheMapOffersADueRewardOnlyAtItsGoalAndOnlyUntilItIsTaken) {
  events().GetFlower(9);
  EnterMap();
  EXPECT_FALSE(Showing(E_POPUP::RewardGetFlower));
  events().GetFlower(10);
  check().CheckEvent();
  EXPECT_TRUE(Showing(E_POPUP::RewardGetFlower));
  EXPECT_EQ(check().RewardGetFlowerPopup.get(),
            PWorldMapUIManager::Inst().uiPopupRewardGetFlower());
  Hide(E_POPUP::RewardGetFlower);
  events().GetFlower(11);
  check().CheckEvent();
  EXPECT_FALSE(Showing(E_POPUP::RewardGetFlower)) << "passed its goal";
  events().GetFlower(10);
  events().RewardTaken(EType::GetFlower);
  check().CheckEvent();
  EXPECT_FALSE(Showing(E_POPUP::RewardGetFlower)) << "already taken";
  events().LevelClear(10);
  clock().Set(DateTime::FromFields(2026, 4, 1, 0, 0, 1));
  check().CheckEvent();
  EXPECT_FALSE(Showing(E_POPUP::RewardLevelClear)) << "the event is over";
}

// Cleared stages B and D: B's reward comes first, D's at the check after B's is taken; a cleared
// stage goes before a due event.
TEST_F(PGameEventManagerTest, ClearedStagesAreRewardedInOrderBeforeTheEvents) {
  events().LevelClear(10);
  events().IsClearStrawberry(3, StrawberryClearState::Cleared);
  events().IsClearStrawberry(1, StrawberryClearState::Cleared);
  EnterMap();
  EXPECT_TRUE(Showing(E_POPUP::RewardStrawberryLevel_B));
  EXPECT_FALSE(Showing(E_POPUP::RewardStrawberryLevel_D));
  EXPECT_FALSE(Showing(E_POPUP::RewardLevelClear));
  Hide(E_POPUP::RewardStrawberryLevel_B);
  events().IsClearStrawberry(1, StrawberryClearState::Rewarded);
  check().CheckEvent();
  EXPECT_TRUE(Showing(E_POPUP::RewardStrawberryLevel_D));
  Hide(E_POPUP::RewardStrawberryLevel_D);
  events().IsClearStrawberry(3, StrawberryClearState::Rewarded);
  check().CheckEvent();
  EXPECT_TRUE(Showing(E_POPUP::RewardLevelClear));
}

// On an infinite-heart day (the shipped seeds are the 6th, 7th and 20th) the map shows the
// infinite-heart icon instead of the heart timer; the hearts stay as they were.
TEST_F(PGameEventManagerTest, AnInfiniteHeartDayShowsTheIconInsteadOfTheTimer) {
  struct Case {
    int day;
    bool onHeart;
  };
  for (const Case& c : {Case{6, true}, Case{8, false}}) {
    Restart(Day(c.day));
    const int hearts = PUserManager::Inst().Heart();
    EnterMap();
    EXPECT_EQ(events().HeratEvent.OnHeart, c.onHeart) << c.day;
    EXPECT_EQ(check().InfinityHeartIcon->activeSelf(), c.onHeart) << c.day;
    EXPECT_EQ(check().HeartTime->activeSelf(), !c.onHeart) << c.day;
    EXPECT_EQ(PUserManager::Inst().Heart(), hearts) << c.day;
  }
}

// A dated object shows inside its window and hides before it, after it and on a bad date.
TEST_F(PGameEventManagerTest, ADatedObjectHidesOutsideItsWindow) {
  struct Case {
    DateTime now;
    const char* start;
    bool shown;
  };
  for (const Case& c : {Case{Day(15), "03-01-2026", true}, Case{Day(31, 1), "03-01-2026", false},
                        Case{DateTime::FromFields(2026, 2, 28, 23), "03-01-2026", false},
                        Case{Day(15), "03-01-26", false}}) {
    clock().Set(c.now);
    platform::GameObject& object = platform::Engine::Current().world().Create("Dated");
    auto& setting = object.AddComponent<PEventSetting>();
    setting.StartTime = c.start;
    setting.EndTime = "03-31-2026";
    Step();
    EXPECT_EQ(object.activeSelf(), c.shown) << c.now.ToInvariantString();
  }
}

}  // namespace

namespace {

// The exchange, when the game has its popup, runs inside its window only: outside a window that
// is over, the nut points and chestnuts are gone; a window that does not parse changes nothing.
TEST_F(PGameEventManagerTest, TheExchangeOutsideItsWindowTakesTheChestnuts) {
  struct Case {
    const char* end;
    bool nutTime;
    int chestnuts;
  };
  EnterMap();
  PUIPopup& popup = *PWorldMapUIManager::Inst().uiPopupExchange();
  if (popup.gameObject().childCount() == 0) {
    platform::Engine::Current().world().Create("Content", &popup.gameObject());
  }
  for (const Case& c :
       {Case{"03-31-2026", true, 4}, Case{"03-09-2026", false, 0}, Case{"03-xx-2026", false, 4}}) {
    PUserManager::Inst().Chestnut(4);
    PUserManager::Inst().NutPoint(0.5f);
    platform::GameObject& object = platform::Engine::Current().world().Create("Exchange");
    auto& exchange = object.AddComponent<PHudExchange>();
    exchange.StartTime = "03-01-2026";
    exchange.EndTime = c.end;
    Step();
    EXPECT_EQ(PUserManager::Inst().nutTime, c.nutTime) << c.end;
    EXPECT_EQ(PUserManager::Inst().Chestnut(), c.chestnuts) << c.end;
    EXPECT_EQ(PUserManager::Inst().NutPoint() > 0, c.chestnuts > 0) << c.end;
    EXPECT_EQ(object.activeSelf(), c.nutTime) << c.end;
  }
}

}  // namespace

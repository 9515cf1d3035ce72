#include "worldmap/PHudBattlezone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameMap.h"
#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/PUIPopup.h"
#include "meta/PBattleZoneManager.h"
#include "meta/PLabManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/ScriptedNotifications.h"
#include "platform/Toggle.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PUIPopupNotification.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapPopup.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;
using E_POPUP = PWorldMapUIManager::E_POPUP;

constexpr const char* kItem = "Panel (BoosterBag)/BoosterBag/Animation/Grid/BattleZone";

// The map of a returning player below the battle zone's level, with the game's content.
class PHudBattlezoneTest : public StoredStateFixture {
 protected:
  void SetUp() override {
    PrepareReturningPlayer(engine());
    progress().nowStageIndex(PConfig::BATTLEZONE_OPEN_LV - 2);  // one level short
    engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
    engine().scenes().ApplyPendingLoad();
    Frames(2);
    CloseMapNews(backend());
  }
  void TearDown() override {
    PUserManager::SetSfxMuteListener(nullptr);
    StoredStateFixture::TearDown();
  }
  static PUserManager& user() { return PUserManager::Inst(); }
  static PWorldMapManager& progress() { return PWorldMapManager::Inst(); }
  static PWorldMapUIManager& ui() { return PWorldMapUIManager::Inst(); }
  PHudBattlezone& item() { return *world().Find(kItem)->GetComponent<PHudBattlezone>(); }
  static PUIPopupNotification& notice() {
    return *ui().PopupOf<PUIPopupNotification>(E_POPUP::Notification);
  }
  static bool Shows(const platform::Ref<GameObject>& look) { return look && look->activeSelf(); }
  // Three frames hold at least two fixed steps: the battle zone's results come in one, the HUD
  // polls them in the next.
  void Step() { Frames(3); }
};

// Reaching the level opens the item and announces the battle zone once; the announcement's yes
// opens the battle zone, and whatever the answer, it never comes again.
TEST_F(PHudBattlezoneTest, ReachingLevel21OpensTheItemAndAnnouncesTheBattleZoneOnce) {
  EXPECT_FALSE(Shows(item().sub));
  EXPECT_TRUE(Shows(item().notOpen)) << "locked below level 21";
  EXPECT_FALSE(notice().IsShowing());
  user().Nowlevel(PConfig::BATTLEZONE_OPEN_LV);  // a level cleared, as the map's start reads it
  Step();
  EXPECT_TRUE(Shows(item().sub));
  EXPECT_FALSE(Shows(item().notOpen));
  ASSERT_TRUE(notice().IsShowing());
  EXPECT_EQ(notice().lbMsg->text(), engine().localization().Get("PopBattle_open"));
  EXPECT_TRUE(user().IsBattlePopOut()) << "set the moment it is shown";

  notice().OnYes();
  EXPECT_FALSE(notice().IsShowing());
  EXPECT_TRUE(ui().uiPopupBattleZone()->IsShowing());
  ui().uiPopupBattleZone()->Hide();
  Step();
  EXPECT_FALSE(notice().IsShowing()) << "announced once";
  item().OnClick();
  EXPECT_TRUE(ui().uiPopupBattleZone()->IsShowing()) << "the item opens the battle zone";
}

// The back key answers no: the announcement still counts as seen, stored at once.
TEST_F(PHudBattlezoneTest, TheBackKeyOnTheAnnouncementStoresItAsSeen) {
  user().Nowlevel(40);
  Step();
  ASSERT_TRUE(notice().IsShowing());
  user().IsBattlePopOut(false);  // whatever happened since, the answer sets it again
  engine().input().QueueBackKey();
  Frames(1);
  EXPECT_FALSE(notice().IsShowing());
  EXPECT_FALSE(ui().uiPopupBattleZone()->IsShowing());
  EXPECT_TRUE(user().IsBattlePopOut());
  EXPECT_FALSE(user().changed) << "the profile was saved";
  user().Load(false);
  EXPECT_TRUE(user().IsBattlePopOut());
}

// The badge counts the unseen results of the real battle zone and lights the bag's "!".
TEST_F(PHudBattlezoneTest, TheBadgeCountsTheResultsNotSeenYet) {
  PBattleZoneManager& zone = PBattleZoneManager::Inst();
  user().Clover(PConfig::BATTLEZONE_START_BY_CLOVER);
  ASSERT_EQ(zone.Fight(), PBattleZoneManager::E_PAY::Paid);
  Step();
  EXPECT_FALSE(ui().hudBattleZoneCount()->gameObject().activeSelf());
  engine().clock().Advance(310);
  Step();
  ASSERT_TRUE(ui().hudBattleZoneCount()->gameObject().activeSelf());
  EXPECT_EQ(ui().hudBattleZoneCount()->lbCount->text(), "2");
  EXPECT_TRUE(item().isNotiCountShow);
  EXPECT_TRUE(ui().hudBagCount()->gameObject().activeSelf());
  zone.HideNew();
  Step();
  EXPECT_FALSE(ui().hudBattleZoneCount()->gameObject().activeSelf());
  // The laboratory's recipes, started when the map told of them, are ready by now too: the bag's
  // "!" stays until they are taken.
  ASSERT_GT(PLabManager::Inst().GetBadgeCount(), 0);
  EXPECT_TRUE(ui().hudBagCount()->gameObject().activeSelf());
  for (int n = 0; n < PConfig::LAB_NODE_COUNT; ++n) {
    if (PLabManager::Inst().Get(n)->isEnd()) {
      PLabManager::Inst().Receive(n);
    }
  }
  Step();
  EXPECT_FALSE(ui().hudBagCount()->gameObject().activeSelf());
}

// Notices switched off and on again in the options during a battle: the battle's end notice is
// armed again for the time left.
TEST_F(PHudBattlezoneTest, SwitchingNoticesOnDuringABattleArmsItsEndNoticeAgain) {
  user().push(true);
  user().Clover(PConfig::BATTLEZONE_START_BY_CLOVER);
  ASSERT_EQ(PBattleZoneManager::Inst().Fight(), PBattleZoneManager::E_PAY::Paid);
  engine().clock().Advance(601);
  Step();
  const auto& scheduled = engine().services().scriptedNotifications().scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  ui().uiPopupAppOption()->Show();
  platform::Toggle& push =
      *world()
           .Find("Panel (Popup)/Popup/Option (Map)(Clone)/Toggle (Push)/Toggle")
           ->GetComponent<platform::Toggle>();
  push.OnClick();
  EXPECT_TRUE(scheduled.empty());
  push.OnClick();
  const std::string end = engine().localization().Get("BattleManager_check");
  const auto armed = std::ranges::find_if(
      scheduled, [&](const auto& entry) { return entry.notification.alertBody == end; });
  ASSERT_NE(armed, scheduled.end()) << "the battle zone's notice is armed again";
  const auto leftMs =
      armed->notification.fireDate.milliseconds() - engine().clock().Now().milliseconds();
  EXPECT_NEAR(static_cast<double>(leftMs), 600'000.0, 1'000.0) << "for the time left";
}

}  // namespace

/*
 * Drives the battle zone screen on a loaded world map and compares what it shows with the zone
 * manager, the profile and the mail box. SetUp builds the map, Open presses the map's item, and
 * the tests then press the screen's buttons and move the engine's clock forward. The managers are
 * singletons that hold the real state, while the screen copies it into labels and rows, so a check
 * after a clock jump needs Steps first to let both catch up. Results appear as timeline rows, and
 * a row's button removes its result from the zone.
 */
#include "meta/ui/PUIPopupBattleZone.h"

#include <gtest/gtest.h>

#include <string>

#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "meta/PBattleZoneManager.h"
#include "meta/PMailBoxManager.h"
#include "meta/ui/PMetaTemplates.h"
#include "meta/ui/PUIBattleZoneDefeat.h"
#include "meta/ui/PUIBattleZoneFb.h"
#include "meta/ui/PUIBattleZoneWin.h"
#include "platform/Button.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Input.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapTemplates.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;
using E_POPUP = PWorldMapUIManager::E_POPUP;

constexpr const char* kItem = "Panel (BoosterBag)/BoosterBag/Animation/Grid/BattleZone";

// The map of a player past the battle zone's level, who has seen its announcement, with the
// game's templates.
class PUIPopupBattleZoneTest : public StoredStateFixture {
 protected:
  // The order matters: templates and scenes are registered before the map is loaded by name, and
  // the stored profile and map state are read before the flags are set, so the load cannot replace
  // the values this test relies on.
  void SetUp() override {
    RegisterWorldMapTemplates(engine().templates());
    RegisterMetaTemplates(engine().templates());
    PSceneWorldMap::RegisterScene(engine().scenes());
    engine().scenes().Register("Level", [](platform::World& w) { w.Create("Board"); });
    PWorldMapUIManager::Install();
    profile().Load(false);
    PWorldMapManager::Inst().Load(false);
    profile().IsFirstPlay(false);
    profile().IsBattlePopOut(true);
    PWorldMapManager::Inst().SetWorldOpen("1", true);
    PWorldMapManager::Inst().nowStageIndex(30);
    engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
    // LoadScene only asks for the scene; applying the pending load here puts the map in the world
    // before the steps run.
    engine().scenes().ApplyPendingLoad();
    Steps();
  }
  // The listener is set through a static function and can outlive a run, so it is cleared before
  // the base fixture takes the engine down.
  void TearDown() override {
    PUserManager::SetSfxMuteListener(nullptr);
    StoredStateFixture::TearDown();
  }
  // Frames enough for two fixed steps: the battle zone's and the screen's.
  void Steps() { Frames(4); }
  static PUserManager& profile() { return PUserManager::Inst(); }
  static PBattleZoneManager& zone() { return PBattleZoneManager::Inst(); }
  static PMailBoxManager& box() { return PMailBoxManager::Inst(); }
  // Looked up again on each call and dereferenced at once, so it is valid only after Install and
  // the map load in SetUp.
  static PUIPopupBattleZone& popup() {
    return *PWorldMapUIManager::Inst().PopupOf<PUIPopupBattleZone>(E_POPUP::BattleZone);
  }
  // Calls the button's handler directly, without touch input or hit testing. The assertion leaves
  // only this helper when the path is wrong; the calling test goes on with a recorded failure.
  static void Click(GameObject& under, const std::string& path) {
    GameObject* button = under.Find(path);
    ASSERT_NE(button, nullptr) << path;
    button->GetComponent<platform::Button>()->OnClick();
  }
  void Open() {
    world().Find(kItem)->GetComponent<platform::Button>()->OnClick();
    Frames(1);
    ASSERT_TRUE(popup().IsShowing());
  }
  // A battle bought from the screen and played to its end.
  void PlayABattle() {
    // The balance is set to exactly the price, so any number of battles can be bought in a row and
    // each one leaves zero clovers.
    profile().Clover(PConfig::BATTLEZONE_START_BY_CLOVER);
    Click(popup().gameObject(), "Group (Fight)/Button (Fight)");
    ASSERT_TRUE(zone().IsPlay());
    // The clock jumps past the end of the whole battle, and the steps after it let the zone work
    // through the time that passed.
    engine().clock().Advance(1300);
    Steps();
    ASSERT_FALSE(zone().IsPlay());
  }
};

TEST_F(PUIPopupBattleZoneTest, AFightBoughtOnTheScreenRunsItsClockAndFillsTheTimelineNewestFirst) {
  Open();
  EXPECT_TRUE(popup().tmBtnFight->activeSelf());
  // The labels show the two prices as negative numbers: 20 clovers for a battle and 10 for one
  // level of activity.
  EXPECT_EQ(popup().cloverForBattle->text(), "-20");
  EXPECT_EQ(popup().cloverForActivity->text(), "-10");
  profile().Clover(PConfig::BATTLEZONE_START_BY_CLOVER);
  Click(popup().gameObject(), "Group (Fight)/Button (Fight)");
  EXPECT_EQ(profile().Clover(), 0);
  EXPECT_FALSE(popup().tmBtnFight->activeSelf());
  Steps();
  EXPECT_EQ(popup().lbBattleTime->text(), zone().GetRemainBattleTime());
  // Buying a battle gives no result at once; the timeline stays empty until the clock has moved.
  EXPECT_TRUE(popup().listNode.empty());
  // After 310 seconds two results are in, numbered 0 and 1 by arrival. The list puts the later one
  // on top, so row 0 holds number 1.
  engine().clock().Advance(310);
  Steps();
  ASSERT_EQ(popup().listNode.size(), 2u) << "the timeline follows the results";
  EXPECT_EQ(popup().listNode[0]->seq(), 1) << "newest first";
  EXPECT_EQ(popup().listNode[1]->seq(), 0);
  EXPECT_TRUE(popup().listNode[0]->tmNew->activeSelf());
  EXPECT_FALSE(popup().listNode[0]->lbMsg->text().empty());
  EXPECT_EQ(popup().lbBattleTime->text(), zone().GetRemainBattleTime());
  EXPECT_EQ(popup().activity->shown(), 4);
  // Now 1310 seconds in, the battle has ended, so the fight button returns and the clock text
  // stands at zero.
  engine().clock().Advance(1000);
  Steps();
  EXPECT_TRUE(popup().tmBtnFight->activeSelf()) << "the battle is over";
  EXPECT_EQ(popup().lbBattleTime->text(), "00:00");
  popup().OnClose();
  EXPECT_EQ(zone().GetNewCount(), 0) << "closing the screen marks every result as seen";
  Open();
  // One battle gave eight results: the two seen at 310 seconds and six more by its end. They stay
  // listed after being seen, only without the new mark.
  EXPECT_EQ(popup().listNode.size(), 8u);
  EXPECT_FALSE(popup().listNode[0]->tmNew->activeSelf());
}

// Defeats are dismissed from the top of the timeline until a win is there; the win goes to the
// mail box once, however often its button is tapped, and the player is told to look there. Each
// leaves the timeline without it.
TEST_F(PUIPopupBattleZoneTest, ADefeatIsDismissedAndAWinMailedOnce) {
  Open();
  // Asks the zone's own results rather than the rows, so the search for a win does not depend on
  // how the screen draws them.
  const auto anyWin = [] {
    for (int seq = 0; seq < zone().GetStatusCount(); ++seq) {
      if (zone().GetStatus(seq)->isWin()) {
        return true;
      }
    }
    return false;
  };
  // Results pile up over the battles, and the limit of five makes a seed without wins end in a
  // failed assertion instead of an endless loop.
  for (int battle = 0; battle < 5 && !anyWin(); ++battle) {
    PlayABattle();
  }
  const int results = zone().GetStatusCount();
  int dismissed = 0;
  // The row's class tells the outcome, as the cast gives null for a row that is no defeat. The top
  // row is fetched anew each round because a dismissal rebuilds the list.
  while (!popup().listNode.empty() &&
         dynamic_cast<PUIBattleZoneDefeat*>(popup().listNode[0].get())) {
    Click(popup().listNode[0]->gameObject(), "Button (Confirm)");
    ++dismissed;
    ASSERT_EQ(zone().GetStatusCount(), results - dismissed);
    ASSERT_EQ(popup().listNode.size(), static_cast<std::size_t>(results - dismissed));
  }
  EXPECT_EQ(box().AlertCount(), 0) << "a defeat posts nothing";
  ASSERT_FALSE(popup().listNode.empty()) << "the seed gives a win";
  auto* win = dynamic_cast<PUIBattleZoneWin*>(popup().listNode[0].get());
  ASSERT_NE(win, nullptr);
  // Copied by value, because taking the win removes its status from the zone and the mail is
  // compared with it afterwards.
  const PBattleZoneStatus reward = *zone().GetStatus(win->seq());
  // Two taps on the button: the notice that opens with the first takes the second.
  const platform::Vec2 at =
      win->gameObject().Find("Button (Receive)")->GetComponent<platform::HitArea>()->SceneCenter();
  // Both taps use the place measured beforehand, since the row leaves the list after the first.
  // They go through the input queue and not through Click, so that whatever lies on top can catch
  // the second.
  for (int tap = 0; tap < 2; ++tap) {
    engine().input().Queue({platform::Input::TouchKind::Click, at, {}});
    Frames(1);
  }
  ASSERT_EQ(box().AlertCount(), 1);
  const PMail& mail = box().dic().begin()->second;
  EXPECT_EQ(mail.rewardType(), PMailBoxManager::E_BATTLEZONE);
  EXPECT_EQ(mail.itemType(), reward.type());
  EXPECT_EQ(mail.count(), reward.count());
  EXPECT_EQ(mail.lv(), 0);
  EXPECT_TRUE(PWorldMapUIManager::Inst().uiPopupCheckMailBox()->IsShowing());
  EXPECT_EQ(zone().GetStatusCount(), results - dismissed - 1);
  EXPECT_EQ(popup().listNode.size(), static_cast<std::size_t>(results - dismissed - 1))
      << "the timeline is rebuilt without it";
  // The back key closes the notice on top and leaves the battle zone screen under it open.
  engine().input().QueueBackKey();
  Frames(1);
  EXPECT_FALSE(PWorldMapUIManager::Inst().uiPopupCheckMailBox()->IsShowing());
  EXPECT_TRUE(popup().IsShowing());
}

TEST_F(PUIPopupBattleZoneTest, TooFewCloversSpendNothingAndStartNothing) {
  Open();
  profile().Clover(PConfig::BATTLEZONE_START_BY_CLOVER - 1);
  Click(popup().gameObject(), "Group (Fight)/Button (Fight)");
  EXPECT_FALSE(zone().IsPlay());
  EXPECT_EQ(profile().Clover(), PConfig::BATTLEZONE_START_BY_CLOVER - 1);
  EXPECT_TRUE(popup().tmBtnFight->activeSelf());
  PUIPopup& notice = *PWorldMapUIManager::Inst().uiPopupNotEnoughClover();
  EXPECT_TRUE(notice.IsShowing());
  notice.Hide();

  // With 29 clovers the fight takes 20 and leaves 9, one short of the 10 that an activity level
  // costs.
  profile().Clover(PConfig::BATTLEZONE_START_BY_CLOVER + 9);
  Click(popup().gameObject(), "Group (Fight)/Button (Fight)");
  engine().clock().Advance(250);
  Steps();
  // Activity has to stand at 4 here, because the checks below count from it: refused at 9 clovers
  // it stays 4, paid with 10 it becomes 5.
  ASSERT_EQ(zone().activity(), 4);
  Click(popup().gameObject(), "Activity/Button (Activity)");
  EXPECT_EQ(zone().activity(), 4) << "nine clovers buy no level";
  EXPECT_EQ(profile().Clover(), 9);
  profile().Clover(10);
  Click(popup().gameObject(), "Activity/Button (Activity)");
  EXPECT_EQ(zone().activity(), 5);
  EXPECT_EQ(profile().Clover(), 0);
  Steps();
  EXPECT_EQ(popup().activity->shown(), 5);
  // The bars are counted from zero, so index 4 is the fifth bar, lit only when the level reaches
  // 5.
  EXPECT_TRUE(popup().activity->listBar[4]->activeSelf());
}

// The invitation slots only show: the open ones of the next battle and, while a battle runs, no
// add mark.
TEST_F(PUIPopupBattleZoneTest, TheInvitationSlotsShowTheInvitationsStillOpen) {
  Open();
  // Two of the three invitations are used, so one slot stays open. The open slot is the first, and
  // the used ones fill the places after it.
  zone().facebookCount(2);
  Steps();
  const auto& slots = popup().gameObject().Find("FB")->GetComponent<PUIBattleZoneFb>()->slots();
  ASSERT_EQ(slots.size(), 3u);
  const auto shows = [&](int slot, const char* mark) {
    return slots[static_cast<std::size_t>(slot)]->gameObject().Find(mark)->activeSelf();
  };
  EXPECT_TRUE(shows(0, PUIBattleZoneFbFriend::kMark));
  EXPECT_TRUE(shows(0, PUIBattleZoneFbFriend::kAdd));
  EXPECT_TRUE(shows(1, PUIBattleZoneFbFriend::kInvited));
  EXPECT_TRUE(shows(2, PUIBattleZoneFbFriend::kInvited));
  EXPECT_FALSE(shows(1, PUIBattleZoneFbFriend::kMark));
  profile().Clover(PConfig::BATTLEZONE_START_BY_CLOVER);
  // The running battle takes away the add mark of the open slot, while its open mark stays.
  popup().OnFight();
  Steps();
  EXPECT_FALSE(shows(0, PUIBattleZoneFbFriend::kAdd));
  EXPECT_TRUE(shows(0, PUIBattleZoneFbFriend::kMark));
}

}  // namespace

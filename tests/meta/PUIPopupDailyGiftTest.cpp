/*
 * Checks the daily gift board on the world map, from its HUD button to the gift arriving as mail.
 * Showing the board is what grants the day's gift and starts its wait; the gift then turns free
 * when the clock has run out or when clovers are paid, and pressing the free button posts it to
 * the mail box. The nodes show this state, while the profile, the board's rows and the mail box
 * hold it.
 */
#include "meta/ui/PUIPopupDailyGift.h"

#include <gtest/gtest.h>

#include <string>

#include "MetaMapFixture.h"
#include "data/PUserManager.h"
#include "meta/PDailyGiftBoard.h"
#include "meta/PMailBoxManager.h"
#include "meta/ui/PUILabPending.h"
#include "meta/ui/PUIPopupDailyGiftNode.h"
#include "platform/Button.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;
using E_POPUP = PWorldMapUIManager::E_POPUP;

constexpr const char* kGiftButton = "HUD/Right/Grid (Right)/Button (DailyGift)";

// The map of a returning player with the game's templates; the board opens from its HUD button.
class PUIPopupDailyGiftTest : public MetaMapFixture {
 protected:
  void SetUp() override {
    MetaMapFixture::SetUp();
    EnterMap();
  }
  void OpenFromTheMap() {
    Click(*world().Find("Panel (HUD)"), kGiftButton);
    Frames(1);
  }
  static PUIPopupDailyGift& board() {
    return *PWorldMapUIManager::Inst().PopupOf<PUIPopupDailyGift>(E_POPUP::DailyGift);
  }
  // Days count from 1 as in the node paths, while the board's rows count from 0, so Day(1) shows
  // Row(0).
  static PUIPopupDailyGiftNode& Day(int day) {
    GameObject* slot =
        board().gameObject().Find(PUIPopupDailyGift::kNodePath + std::to_string(day));
    return *slot->GetComponent<PUIPopupDailyGiftNode>();
  }
  // A part that was never bound counts as hidden, so a false result does not prove that the part
  // exists.
  static bool Shown(const platform::Ref<GameObject>& part) { return part && part->activeSelf(); }
};

// The popup already exists once the map is entered. Two frames with it hidden must leave the
// profile untouched, and only the opening adds one status.
TEST_F(PUIPopupDailyGiftTest, OnlyShowingTheBoardGrantsTheGiftOfTheDayNotMakingIt) {
  ASSERT_NE(PWorldMapUIManager::Inst().PopupOf<PUIPopupDailyGift>(E_POPUP::DailyGift), nullptr)
      << "the board is made";
  Frames(2);
  EXPECT_TRUE(PUserManager::Inst().StrDailyGift().empty());
  EXPECT_TRUE(PUserManager::Inst().listDailyGiftStatus.empty());
  OpenFromTheMap();
  EXPECT_EQ(PUserManager::Inst().listDailyGiftStatus.size(), 1u);
}

TEST_F(PUIPopupDailyGiftTest, TheFirstOpeningShowsOneWaitingGiftThatTurnsFreeAndIsTakenByMail) {
  OpenFromTheMap();
  ASSERT_TRUE(board().IsShowing());
  PUIPopupDailyGiftNode& first = Day(1);
  const PDailyGift& gift = *PDailyGiftBoard::Row(0);
  // The row gives the wait in minutes, while the clock and RemainSeconds work in seconds.
  const int wait = gift.remainTime.value() * 60;
  EXPECT_TRUE(Shown(first.btnClover));
  EXPECT_FALSE(Shown(first.btnFree));
  const int left = PDailyGiftBoard::RemainSeconds(0);
  // One second of slack covers the frame that runs during the opening.
  EXPECT_GE(left, wait - 1) << "the wait starts at the first showing";
  EXPECT_EQ(first.lbRemainTime->text(), PUILabPending::TimeText(left));
  EXPECT_EQ(first.lbCloverCount->text(), "x" + std::to_string(gift.clover.value()));
  for (int day = 2; day <= PDailyGiftBoard::kDays; ++day) {
    EXPECT_TRUE(Shown(Day(day).tmLock)) << day;
    EXPECT_FALSE(Shown(Day(day).tmRelease)) << day;
  }
  // Moving by the full wait is at least as long as what is left, so the gift is due whatever the
  // frames have used.
  engine().clock().Advance(static_cast<double>(wait));
  Frames(2);
  EXPECT_TRUE(Shown(first.btnFree));
  EXPECT_FALSE(Shown(first.btnClover));
  Click(first.gameObject(), "Gift Release/Button (GetItem) Free");
  EXPECT_TRUE(Shown(first.tmRecved));
  EXPECT_FALSE(Shown(first.tmRelease));
  EXPECT_EQ(PMailBoxManager::Inst().AlertCount(), 1);
}

TEST_F(PUIPopupDailyGiftTest, TheCloverButtonWithoutEnoughCloversSpendsNothing) {
  PUserManager::Inst().Clover(0);
  OpenFromTheMap();
  Click(Day(1).gameObject(), "Gift Release/Button (GetItem) ByClover");
  EXPECT_TRUE(PWorldMapUIManager::Inst().uiPopupNotEnoughClover()->IsShowing());
  EXPECT_TRUE(Shown(Day(1).btnClover));
  // With exactly the price in hand, the payment leaves zero and only ends the wait: the free
  // button appears and the gift still has to be taken with it.
  PUserManager::Inst().Clover(PDailyGiftBoard::Row(0)->clover.value());
  Click(Day(1).gameObject(), "Gift Release/Button (GetItem) ByClover");
  EXPECT_EQ(PUserManager::Inst().Clover(), 0);
  EXPECT_TRUE(Shown(Day(1).btnFree));
  EXPECT_EQ(Day(1).lbRemainTime->text(), "00:00");
}

}  // namespace

#include "meta/ui/PUIPopupRoulette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "MetaMapFixture.h"
#include "PQuestProgress.h"
#include "data/PCsvManager.h"
#include "data/PItemManager.h"
#include "data/PRowDescription.h"
#include "data/PUserManager.h"
#include "framework/RewardAdsManager.h"
#include "meta/PMailBoxManager.h"
#include "meta/PQuestManager.h"
#include "meta/ui/PMetaTemplates.h"
#include "meta/ui/PUIPopupRouletteResult.h"
#include "platform/Button.h"
#include "platform/DateTime.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "puzzle/PAnimationEvent.h"
#include "puzzle/PTutorialManager.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapTemplates.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::DateTime;
using platform::VideoResult;
using E_POPUP = PWorldMapUIManager::E_POPUP;

constexpr const char* kButton = "Panel (HUD)/HUD/Right/Grid (Right)/Button (Roulette)";
// Longer than any wheel clip, shorter than the time-out.
constexpr double kWheelTime = 6;

// The map of a returning player who stands at a stage of the test's choosing, with the game's
// templates, a rewarded video ready and the device clock at a date of the test's choosing.
class PUIPopupRouletteTest : public MetaMapFixture {
 protected:
  void SetUp() override {
    MetaMapFixture::SetUp();
    PQuestManager::Inst().Load(false);
    PTutorialManager::Inst().Load(false);
    videos().SetReady(RewardAdsManager::myPlacementId, true);
    EnterMap(10, DateTime::FromFields(2026, 3, 3, 9));
  }
  // A new map scene on that day: the roulette is made again at its first opening.
  void EnterMap(int nStageID, DateTime now) {
    engine().clock().Set(now);
    StandAtStage(nStageID);
    MetaMapFixture::EnterMap();
  }
  void Open() {
    world().Find(kButton)->GetComponent<platform::Button>()->OnClick();
    Frames(1);
    ASSERT_TRUE(roulette().IsShowing());
  }
  platform::ScriptedRewardedVideos& videos() {
    return engine().services().scriptedRewardedVideos();
  }
  static PUserManager& profile() { return PUserManager::Inst(); }
  static PMailBoxManager& box() { return PMailBoxManager::Inst(); }
  static PUIPopupRoulette& roulette() {
    return *PWorldMapUIManager::Inst().PopupOf<PUIPopupRoulette>(E_POPUP::Roulette);
  }
  static PUIPopupRouletteResult& result() {
    return *PWorldMapUIManager::Inst().PopupOf<PUIPopupRouletteResult>(E_POPUP::RouletteResult);
  }
  bool FreeSpinOffered() { return roulette().freeSpin->activeSelf(); }
  // A free spin asked for; the video ends as scripted.
  void WatchVideo(VideoResult ending) {
    videos().SetNextResult(ending);
    roulette().gameObject().SendMessage("OnFreeSpin");
    Frames(3);
  }
  void PaidSpin() { roulette().gameObject().SendMessage("OnSpin"); }
  static int Spins() { return QuestProgress("Contents", "Spin"); }
};

// Only the day of the month counts: a stamp of the 5th and an opening on the 5th of the next
// month are one day.
TEST_F(PUIPopupRouletteTest, TheFreeSpinComesOnceADayOfTheMonth) {
  Open();
  EXPECT_TRUE(FreeSpinOffered()) << "first opening: the stamp is now, the spin available";
  EXPECT_EQ(profile().FreeSpinDay(), "2026-03-03 09:00:00");
  WatchVideo(VideoResult::Finished);
  EXPECT_FALSE(profile().IsAvailableFreeSpin());
  struct Case {
    DateTime now;
    bool offered;
    bool use;
  };
  for (const Case& c : {Case{DateTime::FromFields(2026, 3, 3, 23), false, false},
                        Case{DateTime::FromFields(2026, 3, 4, 8), true, true},
                        Case{DateTime::FromFields(2026, 3, 4, 20), false, false},
                        Case{DateTime::FromFields(2026, 4, 4, 8), false, false},
                        Case{DateTime::FromFields(2026, 4, 5, 0), true, false},
                        Case{DateTime::FromFields(2026, 4, 6, 0), true, false}}) {
    SCOPED_TRACE(c.now.ToInvariantString());
    EnterMap(10, c.now);
    Open();
    EXPECT_EQ(FreeSpinOffered(), c.offered);
    if (c.offered) {
      EXPECT_EQ(profile().FreeSpinDay(), c.now.ToInvariantString()) << "the stamp moved";
    }
    if (c.use) {
      WatchVideo(VideoResult::Finished);
      Frames(static_cast<int>(kWheelTime * 60));
      result().OnClose();
    }
  }
  videos().SetReady(RewardAdsManager::myPlacementId, false);
  EnterMap(10, DateTime::FromFields(2026, 4, 7, 0));
  Open();
  EXPECT_FALSE(FreeSpinOffered()) << "no video ready";
  EXPECT_TRUE(profile().IsAvailableFreeSpin());
}

// A video that does not end watched starts nothing and pays nothing; a watched one spins once.
TEST_F(PUIPopupRouletteTest, OnlyAWatchedVideoSpinsForFree) {
  Open();
  for (VideoResult ending : {VideoResult::Skipped, VideoResult::Failed}) {
    SCOPED_TRACE(static_cast<int>(ending));
    const int presses = profile().UseFreeRouletteCount();
    WatchVideo(ending);
    EXPECT_EQ(profile().UseFreeRouletteCount(), presses + 1);
    EXPECT_FALSE(roulette().isPlayAnimation);
    EXPECT_TRUE(profile().IsAvailableFreeSpin());
    EXPECT_TRUE(FreeSpinOffered());
    EXPECT_EQ(box().lastSeq(), 0) << "nothing drawn, nothing mailed";
  }
  const int clovers = profile().Clover();
  WatchVideo(VideoResult::Finished);
  EXPECT_TRUE(roulette().isPlayAnimation);
  EXPECT_FALSE(profile().IsAvailableFreeSpin());
  EXPECT_FALSE(FreeSpinOffered());
  EXPECT_EQ(profile().Clover(), clovers) << "a free spin costs no clovers";
}

// Every press is counted; only a press with the price in hand and no spin running spins.
TEST_F(PUIPopupRouletteTest, APaidSpinTakesTenCloversOrNothing) {
  Open();
  struct Case {
    int clovers;
    int left;
    bool spins;
  };
  for (const Case& c : {Case{9, 9, false}, Case{0, 0, false}, Case{10, 0, true}}) {
    SCOPED_TRACE(c.clovers);
    profile().Clover(c.clovers);
    const int presses = profile().UseRouletteCount();
    PaidSpin();
    EXPECT_EQ(profile().UseRouletteCount(), presses + 1);
    EXPECT_EQ(profile().Clover(), c.left);
    EXPECT_EQ(roulette().isPlayAnimation, c.spins);
    const bool prize = c.spins && roulette().picked != nullptr &&
                       roulette().picked->type.value() != PItemManager::Total;
    EXPECT_EQ(box().lastSeq() > 0, prize) << "a spin's prize is mailed, the miss is not";
    PUIPopup& notice = *PWorldMapUIManager::Inst().uiPopupNotEnoughClover();
    EXPECT_EQ(notice.IsShowing(), !c.spins);
    notice.Hide();
  }
  // During the spin: the press counts, spends nothing, and the popup stays.
  profile().Clover(30);
  const int presses = profile().UseRouletteCount();
  const int mails = box().lastSeq();
  PaidSpin();
  roulette().OnClose();
  EXPECT_EQ(profile().UseRouletteCount(), presses + 1);
  EXPECT_EQ(profile().Clover(), 30);
  EXPECT_EQ(box().lastSeq(), mails);
  EXPECT_TRUE(roulette().IsShowing());
}

// Spin after spin on the seeded source, the miss among them: the slot drawn at the press is the
// one mailed at once (the miss mails nothing), the one the wheel turns to and the one the result
// shows, and each spin counts for the quests once.
TEST_F(PUIPopupRouletteTest, ThePrizeIsDrawnAtThePressMailedOnceAndShownAtTheEnd) {
  Open();
  bool missed = false;
  for (int spin = 1; spin <= 24; ++spin) {
    SCOPED_TRACE(spin);
    profile().Clover(PConfig::NEEDCLOVER);
    const int mails = box().AlertCount();
    PaidSpin();
    ASSERT_NE(roulette().picked, nullptr);
    const PRoulette* drawn = roulette().picked;
    const int type = drawn->type.value();
    const int count = drawn->count.value();
    const bool miss = type == PItemManager::Total;
    missed = missed || miss;
    ASSERT_EQ(box().AlertCount(), mails + (miss ? 0 : 1)) << "mailed before the wheel turns";
    if (!miss) {
      const PMail& mail = box().dic().at(box().lastSeq());
      EXPECT_EQ(mail.rewardType(), PMailBoxManager::E_ROULETTE);
      EXPECT_EQ(mail.itemType(), type);
      EXPECT_EQ(mail.count(), count);
    }
    Frames(1);
    EXPECT_EQ(roulette().m_animator->currentState(), drawn->ani.value());
    EXPECT_FALSE(result().IsShowing());
    Frames(static_cast<int>(kWheelTime * 60));
    EXPECT_FALSE(roulette().isPlayAnimation);
    ASSERT_TRUE(result().IsShowing());
    EXPECT_EQ(roulette().picked, drawn) << "the result shows the slot drawn at the press";
    EXPECT_EQ(result().goGetItem->activeSelf(), count > 0);
    EXPECT_EQ(result().goEmptyItem->activeSelf(), count <= 0);
    if (count > 0) {
      EXPECT_NE(result().lbMsg->text().find(PRowDescription::Of(*drawn)), std::string::npos);
    }
    EXPECT_EQ(box().AlertCount(), mails + (miss ? 0 : 1)) << "the result mails nothing more";
    EXPECT_EQ(Spins(), std::min(spin, 2)) << "the first spin quest counts up to its 2";
    result().OnClose();
  }
  EXPECT_TRUE(missed) << "the seeded draws include the miss slot";
}

// A wheel that never reports its end holds the spin for ten real seconds only; its end coming
// after that shows and counts nothing again.
TEST_F(PUIPopupRouletteTest, ASpinEndsAfterTenSecondsWhenTheWheelNeverEnds) {
  Open();
  const std::function<void()> lateEnd = roulette().m_aniEvent->cbEnd;
  ASSERT_TRUE(lateEnd);
  roulette().m_aniEvent->cbEnd = nullptr;
  profile().Clover(PConfig::NEEDCLOVER);
  PaidSpin();
  backend().StepSeconds(9.8);
  EXPECT_TRUE(roulette().isPlayAnimation);
  EXPECT_FALSE(result().IsShowing());
  backend().StepSeconds(0.4);
  EXPECT_FALSE(roulette().isPlayAnimation);
  EXPECT_TRUE(result().IsShowing());
  EXPECT_EQ(Spins(), 1);
  result().OnClose();
  lateEnd();
  EXPECT_FALSE(result().IsShowing());
  EXPECT_EQ(Spins(), 1);
  roulette().OnClose();
  EXPECT_FALSE(roulette().IsShowing()) << "the spin is over";
}

// At the first stage the button also brings the roulette's tutorial, once.
TEST_F(PUIPopupRouletteTest, TheButtonOpensTheRouletteAndItsTutorialAtTheFirstStage) {
  const std::string key = PTutorialManager::MapKey(1, "Roulette");
  Open();
  EXPECT_TRUE(PTutorialManager::Inst().IsPending(key)) << "not at the first stage";
  roulette().OnClose();
  EnterMap(1, DateTime::FromFields(2026, 3, 3, 10));
  Open();
  EXPECT_FALSE(PTutorialManager::Inst().IsPending(key));
}

}  // namespace

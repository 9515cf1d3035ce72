#include "worldmap/PHudFreeReward.h"

#include <gtest/gtest.h>

#include <string>

#include "MetaMapFixture.h"
#include "data/PCsvManager.h"
#include "data/PUserManager.h"
#include "framework/GText.h"
#include "framework/RewardAdsManager.h"
#include "meta/PMailBoxManager.h"
#include "meta/ui/PUIPopupConfirmFreeReward.h"
#include "meta/ui/PUIRewardCooltime.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/ScriptedRewardedVideos.h"
#include "worldmap/PHudFreeRewardList.h"
#include "worldmap/PRandomAds.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using E_POPUP = PWorldMapUIManager::E_POPUP;
using platform::VideoResult;

// The map of a returning player on the first day at 00:05, five minutes before the ladder's first
// step is ready, with the game's templates and a video ready.
class PHudFreeRewardTest : public MetaMapFixture {
 protected:
  void SetUp() override {
    engine().clock().Set(platform::DateTime::FromFields(2026, 1, 1, 0, 5));
    MetaMapFixture::SetUp();
    PMailBoxManager::Inst().Load(false);
    videos().SetReady(RewardAdsManager::myPlacementId, true);
    PHudFreeReward::RewardListOut = false;
  }
  platform::ScriptedRewardedVideos& videos() {
    return engine().services().scriptedRewardedVideos();
  }
  PHudFreeReward* widget() { return PHudFreeReward::Find(); }
  void Press(platform::GameObject& button, VideoResult result = VideoResult::Finished) {
    videos().SetNextResult(result);
    button.GetComponent<platform::Button>()->OnClick();
    Frames(4);
  }
  template <class T>
  T* Shown(E_POPUP popup) {
    T* made = PWorldMapUIManager::Inst().PopupOf<T>(popup);
    return made != nullptr && made->IsShowing() ? made : nullptr;
  }
  static int Mails(int type) {
    int count = 0;
    for (const auto& entry : PMailBoxManager::Inst().dic()) {
      count += entry.second.rewardType() == type ? entry.second.count() : 0;
    }
    return count;
  }
};

TEST_F(PHudFreeRewardTest, TheButtonIsOnTheMapFromLevelThree) {
  struct Case {
    int level;
    bool shown;
  };
  for (const Case c : {Case{2, false}, Case{3, true}, Case{9, true}}) {
    SCOPED_TRACE(c.level);
    EnterMapAt(c.level);
    EXPECT_EQ(widget() != nullptr, c.shown);
  }
}

// While the wait runs the ring is grey with the countdown, a press shows the notice with it; once
// the wait is over the ring turns yellow.
TEST_F(PHudFreeRewardTest, WaitingShowsTheCountdownAndAPressTheCoolTimeNotice) {
  EnterMapAt(5);
  PHudFreeReward& hud = *widget();
  EXPECT_EQ(hud.RewardColor->spriteName, PHudFreeReward::kWaiting);
  EXPECT_EQ(hud.MainCoolTime->text(), "05:00");
  EXPECT_TRUE(hud.ItemList[0]->activeSelf());
  EXPECT_FALSE(hud.ItemList[1]->activeSelf());
  Press(hud.gameObject());
  auto* notice = Shown<PUIRewardCooltime>(E_POPUP::CoolTime);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->TimeLabel->text(), "05:00");
  EXPECT_EQ(videos().shownCount(), 0) << "no video while waiting";
  notice->OnClose();
  engine().clock().Advance(301);
  Frames(3);
  EXPECT_EQ(hud.RewardColor->spriteName, PHudFreeReward::kReady);
  EXPECT_FALSE(hud.MainCoolTime->gameObject().parent()->activeSelf());
}

// A watched video pays the step into the mail box, confirms it by the roulette's name and, closed,
// opens the list with the step received; a skipped one changes nothing.
TEST_F(PHudFreeRewardTest, AClaimIsMailedConfirmedAndThenListed) {
  engine().clock().Set(platform::DateTime::FromFields(2026, 1, 1, 12));
  EnterMapAt(5);
  PHudFreeReward& hud = *widget();
  Press(hud.gameObject(), VideoResult::Skipped);
  EXPECT_EQ(Mails(PMailBoxManager::E_FREEREWARD), 0);
  EXPECT_EQ(Shown<PUIPopupConfirmFreeReward>(E_POPUP::ConfirmFreeReward), nullptr);

  Press(hud.gameObject());
  EXPECT_EQ(Mails(PMailBoxManager::E_FREEREWARD), 5) << "five clovers";
  EXPECT_EQ(hud.RewardColor->spriteName, PHudFreeReward::kWaiting);
  EXPECT_TRUE(hud.ItemList[1]->activeSelf()) << "the next prize";
  auto* confirm = Shown<PUIPopupConfirmFreeReward>(E_POPUP::ConfirmFreeReward);
  ASSERT_NE(confirm, nullptr);
  ASSERT_EQ(confirm->picked, PCsvManager::Inst().csvRoulette().GetViaSeq(6)) << "the clover row";
  EXPECT_EQ(confirm->rewardMsg->text(),
            GText::LocalText("PopMail_freeReward", {confirm->picked->en.value(), "5"}));
  EXPECT_EQ(PUIPopupConfirmFreeReward::RowOf(PItemManager::MoveInc), 5);
  confirm->OnClose();
  auto* list = Shown<PHudFreeRewardList>(E_POPUP::RewardPopout);
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->Rewards[0]->FindChild(PHudFreeRewardList::kLock)->activeSelf());
  EXPECT_TRUE(list->Rewards[1]->FindChild(PHudFreeRewardList::kLock)->activeSelf());
  EXPECT_FALSE(list->Rewards[1]->FindChild(PHudFreeRewardList::kRecieve)->activeSelf());
  EXPECT_FALSE(PHudFreeReward::RewardListOut) << "opened once";
  list->OnClose();
  Frames(1);
  EXPECT_EQ(Shown<PHudFreeRewardList>(E_POPUP::RewardPopout), nullptr);
}

// With nothing received every step is locked and the list stays where it was made; once a step is
// received the list moves by its own place, and from step 4 on also toward the last step received.
TEST_F(PHudFreeRewardTest, TheListMarksTheReceivedStepsAndScrollsTowardTheLast) {
  constexpr float kMade = 274;  // the panel's place in the list's template
  struct Case {
    int taken;
    float y;
  };
  EnterMapAt(5);
  for (const Case c : {Case{0, kMade}, Case{2, 2 * kMade}, Case{10, 2 * kMade + 380}}) {
    SCOPED_TRACE(c.taken);
    PUserManager::Inst().FreeRewardGetNum(c.taken);
    PHudFreeReward::OnRewardPopout();
    auto* list = Shown<PHudFreeRewardList>(E_POPUP::RewardPopout);
    ASSERT_NE(list, nullptr);
    int received = 0;
    for (const auto& step : list->Rewards) {
      received += step->FindChild(PHudFreeRewardList::kLock)->activeSelf() ? 0 : 1;
    }
    EXPECT_EQ(received, c.taken);
    EXPECT_FLOAT_EQ(list->uiScrollview->transform().localPosition().y, c.y);
    list->OnClose();
    Frames(1);
  }
}

// The bubble mails one berry for a watched video, and tells so, and goes away however the video
// ended.
TEST_F(PHudFreeRewardTest, TheVideoBubbleMailsABerryForAWatchedVideo) {
  struct Case {
    VideoResult result;
    int berries;
  };
  for (const Case c : {Case{VideoResult::Skipped, 0}, Case{VideoResult::Finished, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.result));
    EnterMapAt(5);
    auto* ads = world().FindComponent<PRandomAds>();
    ASSERT_NE(ads, nullptr);
    Press(*ads->adsTalkBubble, c.result);
    EXPECT_EQ(Mails(PMailBoxManager::E_RANDOMADS), c.berries);
    EXPECT_FALSE(ads->adsTalkBubble->activeSelf());
    const PUIPopup* loading = PWorldMapUIManager::Inst().uiLoading();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->IsShowing());
    const PUIPopup* notice = PWorldMapUIManager::Inst().uiRandomAdsReward();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->IsShowing(), c.berries > 0) << "the video's reward is told";
  }
  // The notice says where the reward went, and its button closes it.
  PUIPopup* notice = PWorldMapUIManager::Inst().uiRandomAdsReward();
  const platform::GameObject* message = notice->gameObject().FindChild("Label (Message)");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetComponent<platform::Label>()->text(), GText::LocalText("PopMail_video"));
  Click(notice->gameObject(), "Button (OK)");
  EXPECT_FALSE(notice->IsShowing());
}

// Without a video to show, the bubble's cover stays and asks for nothing more; its button closes it
// and the bubble is still there to try again.
TEST_F(PHudFreeRewardTest, TheVideoBubblesCoverClosesWhenNoVideoComes) {
  EnterMapAt(5);
  videos().SetReady(RewardAdsManager::myPlacementId, false);
  auto* ads = world().FindComponent<PRandomAds>();
  ASSERT_NE(ads, nullptr);
  Press(*ads->adsTalkBubble);
  PUIPopup* loading = PWorldMapUIManager::Inst().uiLoading();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->IsShowing());
  Click(loading->gameObject(), "Button (Close)");
  EXPECT_FALSE(loading->IsShowing());
  EXPECT_TRUE(ads->adsTalkBubble->activeSelf());
  EXPECT_EQ(Mails(PMailBoxManager::E_RANDOMADS), 0);
}

}  // namespace

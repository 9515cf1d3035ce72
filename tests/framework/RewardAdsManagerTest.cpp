/*
 * Runs requests for rewarded videos against a scripted video service and checks what the caller is
 * told. An Answer pairs the error flag with the quantity, so a finished video gives false and 1.
 * Show sends the request for the fixture's popup and collects the answers in a list, and they
 * arrive only while later frames run. The tests count the answers as well as compare them, because
 * a second one would pay out twice.
 */
#include "framework/RewardAdsManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/DebugLog.h"
#include "support/EngineFixture.h"

namespace {

using platform::VideoResult;
using Answer = std::pair<bool, int>;

class RewardAdsManagerTest : public testing_support::EngineFixture {
 protected:
  // No frame runs before the first request: the wrapper that request makes must serve it.
  void SetUp() override { videos().SetReady(RewardAdsManager::myPlacementId, true); }
  platform::ScriptedRewardedVideos& videos() {
    return engine().services().scriptedRewardedVideos();
  }
  // Asks for a video on behalf of the popup; its answers go into the list.
  void Show(std::vector<Answer>& answers) {
    // The callback keeps a reference to the list, so the list must live until the frames that may
    // bring the answer have run.
    RewardAdsManager::Inst().ShowRewardedAd(
        popup, [&answers](bool error, int quantity) { answers.emplace_back(error, quantity); });
  }

  platform::GameObject& popup = world().Create("Popup");
};

TEST_F(RewardAdsManagerTest, TheRequestThatMakesTheWrapperIsServed) {
  // Has to come before anything calls Inst, so that the request itself is what creates the
  // manager.
  ASSERT_FALSE(RewardAdsManager::IsValid());
  std::vector<Answer> answers;
  Show(answers);
  EXPECT_TRUE(videos().initialized());
  EXPECT_EQ(videos().listener(), &RewardAdsManager::Inst());
  EXPECT_EQ(videos().shownCount(), 1);
  Frames(3);
  EXPECT_EQ(answers, std::vector<Answer>{Answer(false, 1)});
}

TEST_F(RewardAdsManagerTest, EachOutcomeAnswersTheCallerExactlyOnceOnALaterFrame) {
  struct Case {
    VideoResult result;
    Answer answer;
    bool succeeded;
  };
  // Skipped and Failed give the caller the same answer, and only the log line tells them apart.
  for (const Case& c :
       {Case{VideoResult::Finished, {false, 1}, true}, Case{VideoResult::Skipped, {true, 0}, false},
        Case{VideoResult::Failed, {true, 0}, false}}) {
    SCOPED_TRACE(static_cast<int>(c.result));
    platform::DebugLogCapture log;
    std::vector<Answer> answers;
    videos().SetNextResult(c.result);
    ASSERT_TRUE(RewardAdsManager::Inst().IsReadyRewardAds());
    Show(answers);
    // The answer must not arrive inside the request itself. Five frames then leave time for a
    // second, wrong one to show up.
    EXPECT_TRUE(answers.empty());
    Frames(5);
    EXPECT_EQ(answers, std::vector<Answer>{c.answer});
    EXPECT_EQ(RewardAdsManager::Inst().isSuccese(), c.succeeded);
    EXPECT_EQ(log.Contains("he ad did not finish due to an error."),
              c.result == VideoResult::Failed);
  }
}

TEST_F(RewardAdsManagerTest, ARepeatedOrStrayFinishNoticePaysNothing) {
  std::vector<Answer> answers;
  Show(answers);
  Frames(3);
  ASSERT_EQ(answers.size(), 1u);

  // The first finish has used up the waiting callback, so the same notice again finds nobody to
  // answer.
  RewardAdsManager::Inst().OnVideoFinish(RewardAdsManager::myPlacementId, VideoResult::Finished);
  EXPECT_EQ(answers.size(), 1u);

  // The end of a video of another placement does not answer the one on screen.
  Show(answers);
  // The placement does not match, so the request stays open until its own video ends and brings
  // the count to 2.
  RewardAdsManager::Inst().OnVideoFinish("otherPlacement", VideoResult::Finished);
  EXPECT_EQ(answers.size(), 1u);
  Frames(3);
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(RewardAdsManagerTest, WithNoVideoReadyNothingIsShownAndOnlyTheLaterCallerIsAnswered) {
  videos().SetReady(RewardAdsManager::myPlacementId, false);
  std::vector<Answer> unanswered;
  EXPECT_FALSE(RewardAdsManager::Inst().IsReadyRewardAds());
  // A request with no video ready is dropped and not queued, so the video shown later answers only
  // its own caller.
  Show(unanswered);
  Frames(5);
  EXPECT_EQ(videos().shownCount(), 0);

  videos().SetReady(RewardAdsManager::myPlacementId, true);
  std::vector<Answer> answers;
  Show(answers);
  Frames(5);
  EXPECT_TRUE(unanswered.empty());
  EXPECT_EQ(answers, std::vector<Answer>{Answer(false, 1)});
}

TEST_F(RewardAdsManagerTest, AVideoThatEndsAfterItsPopupWasDestroyedPaysNothing) {
  std::vector<Answer> answers;
  Show(answers);
  // The popup goes while the video is still running, and the request lapses with it, even though
  // the video itself plays to its end.
  world().Destroy(popup);
  Frames(5);
  EXPECT_TRUE(answers.empty());
}

}  // namespace

/*
 * Starts the game up to its first frame and checks that a rewarded video requested right then is
 * shown and answered. The fixture's scripted video service stands in for the real one.
 */
#include "apps/GameSetup.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/StoredStateFixture.h"
#include "framework/RewardAdsManager.h"

namespace {

class GameSetupTest : public StoredStateFixture {
 protected:
  // What both executables do before their first frame: the start-up scene reads the stored
  // state as it starts.
  void SetUpGame() {
    GameSetup::RegisterContent(engine());
    GameSetup::StartGame(engine(), GameSetup::kStartScene);
    Frames(1);
  }
  platform::ScriptedRewardedVideos& videos() {
    return engine().services().scriptedRewardedVideos();
  }
};

TEST_F(GameSetupTest, TheVideoServiceIsSetUpWithTheStoredStateSoTheFirstRequestIsServed) {
  videos().SetReady(RewardAdsManager::myPlacementId, true);
  SetUpGame();
  ASSERT_TRUE(RewardAdsManager::IsValid());
  EXPECT_TRUE(videos().initialized());
  EXPECT_EQ(videos().listener(), &RewardAdsManager::Inst());

  std::vector<std::pair<bool, int>> answers;
  platform::GameObject& popup = world().Create("Popup");
  RewardAdsManager::Inst().ShowRewardedAd(
      popup, [&answers](bool error, int quantity) { answers.emplace_back(error, quantity); });
  // The video is shown within the request itself, before another frame has run.
  EXPECT_EQ(videos().shownCount(), 1);
  Frames(3);
  // Comparing the whole list also proves that the callback ran exactly once, without an error and
  // with a quantity of 1.
  EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{false, 1}}));
}

}  // namespace

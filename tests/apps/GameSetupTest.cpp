#include "apps/GameSetup.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/StoredStateFixture.h"
#include "framework/RewardAdsManager.h"

namespace {

class GameSetupTest : public StoredStateFixture {
 protected:
  // What both executables do before their first frame.
  void SetUpGame() {
    GameSetup::RegisterContent(engine());
    GameSetup::LoadStoredState();
    GameSetup::StartScene(engine(), GameSetup::kFirstScene);
  }
  platform::ScriptedRewardedVideos& videos() {
    return engine().services().scriptedRewardedVideos();
  }
};

TEST_F(GameSetupTest, TheVideoServiceIsSetUpBeforeTheFirstFrameSoTheFirstRequestIsServed) {
  videos().SetReady(RewardAdsManager::myPlacementId, true);
  SetUpGame();
  ASSERT_TRUE(RewardAdsManager::IsValid());
  EXPECT_TRUE(videos().initialized());
  EXPECT_EQ(videos().listener(), &RewardAdsManager::Inst());

  std::vector<std::pair<bool, int>> answers;
  platform::GameObject& popup = world().Create("Popup");
  RewardAdsManager::Inst().ShowRewardedAd(
      popup, [&answers](bool error, int quantity) { answers.emplace_back(error, quantity); });
  EXPECT_EQ(videos().shownCount(), 1);
  Frames(3);
  EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{false, 1}}));
}

}  // namespace

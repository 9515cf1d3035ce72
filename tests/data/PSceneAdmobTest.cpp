/*
 * Loads the "Admob" scene and checks that it moves on to "Map" by itself after a short wait
 * counted in scaled game time. Each test applies the pending load, runs one frame so that the wait
 * begins, then looks at the active scene on both sides of the limit.
 */
#include "data/PSceneAdmob.h"

#include <gtest/gtest.h>

#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "worldmap/GameMap.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapManager.h"

namespace {

// The game's scenes, for a returning player coming back from a level.
class PSceneAdmobTest : public StoredStateFixture {
 protected:
  void SetUp() override { PrepareReturningPlayer(engine()); }
  void TearDown() override {
    // The listener is set on the class, not on one manager, so it is cleared before the base
    // fixture tears the engine down.
    PUserManager::SetSfxMuteListener(nullptr);
    StoredStateFixture::TearDown();
  }
  const std::string& scene() { return engine().scenes().activeScene(); }
  bool OnTheMap() { return world().FindComponent<PSceneWorldMap>() != nullptr; }
};

TEST_F(PSceneAdmobTest, TheSceneClearsTheTestLevelFlagAndReachesTheMapAfterATenthOfASecond) {
  PUserManager::Inst().IsTestLevel = true;
  engine().scenes().LoadScene("Admob");
  engine().scenes().ApplyPendingLoad();
  Frames(1);
  EXPECT_FALSE(PUserManager::Inst().IsTestLevel);

  Frames(5);  // 5/60 s since the wait began
  EXPECT_EQ(scene(), "Admob");
  EXPECT_FALSE(OnTheMap());
  Frames(2);
  EXPECT_EQ(scene(), "Map");
  EXPECT_TRUE(OnTheMap()) << "the map scene with its controller";
}

TEST_F(PSceneAdmobTest, TheWaitIsInGameTime) {
  engine().time().SetTimeScale(0.5f);
  engine().scenes().LoadScene("Admob");
  engine().scenes().ApplyPendingLoad();
  Frames(1);
  Frames(10);  // 1/6 s of real time is 1/12 s of game time
  EXPECT_EQ(scene(), "Admob");
  // Thirteen frames at half speed make 13/120 s, about 0.108 s, just past the limit.
  Frames(3);
  EXPECT_EQ(scene(), "Map");
  EXPECT_TRUE(OnTheMap());
}

}  // namespace

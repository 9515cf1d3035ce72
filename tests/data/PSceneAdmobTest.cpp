#include "data/PSceneAdmob.h"

#include <gtest/gtest.h>

#include "data/PUserManager.h"
#include "support/EngineFixture.h"

namespace {

class PSceneAdmobTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    PSceneAdmob::RegisterScene(engine().scenes());
    engine().scenes().Register("Map", [](platform::World& w) { w.Create("MapStandIn"); });
  }
  const std::string& scene() { return engine().scenes().activeScene(); }
};

TEST_F(PSceneAdmobTest, TheSceneClearsTheTestLevelFlagAndReachesTheMapAfterATenthOfASecond) {
  PUserManager::Inst().IsTestLevel = true;
  engine().scenes().LoadScene("Admob");
  engine().scenes().ApplyPendingLoad();
  Frames(1);
  EXPECT_FALSE(PUserManager::Inst().IsTestLevel);

  Frames(5);  // 5/60 s since the wait began
  EXPECT_EQ(scene(), "Admob");
  Frames(2);
  EXPECT_EQ(scene(), "Map");
  EXPECT_NE(world().Find("MapStandIn"), nullptr);
}

TEST_F(PSceneAdmobTest, TheWaitIsInGameTime) {
  engine().time().SetTimeScale(0.5f);
  engine().scenes().LoadScene("Admob");
  engine().scenes().ApplyPendingLoad();
  Frames(1);
  Frames(10);  // 1/6 s of real time is 1/12 s of game time
  EXPECT_EQ(scene(), "Admob");
  Frames(3);
  EXPECT_EQ(scene(), "Map");
}

}  // namespace

/*
 * Checks how a component singleton is created, found and kept unique across scene loads. Inst()
 * returns the live instance, otherwise adopts one in the scene, otherwise makes an object for it;
 * IsValid() looks without doing any of this. Of the two scenes, one brings a manager of its own.
 */
#include <gtest/gtest.h>

#include "framework/GSingletonMono.h"
#include "platform/DebugLog.h"
#include "support/EngineFixture.h"

namespace {

class PTestManager : public GSingletonMono<PTestManager> {
 public:
  int created = 0;
  int updates = 0;

 protected:
  void OnCreate() override { ++created; }
  void Update() override { ++updates; }
};

class GSingletonMonoTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    engine().scenes().Register("Empty", [](platform::World&) {});
    engine().scenes().Register("WithManager", [](platform::World& w) {
      w.Create("SceneManagerObject").AddComponent<PTestManager>();
    });
  }
};

TEST_F(GSingletonMonoTest, InstCreatesAnObjectNamedAfterTheTypeThatSurvivesSceneLoads) {
  EXPECT_FALSE(PTestManager::IsValid());
  PTestManager& manager = PTestManager::Inst();
  EXPECT_TRUE(PTestManager::IsValid());
  EXPECT_EQ(manager.gameObject().name(), "PTestManager");
  EXPECT_EQ(manager.created, 1);
  EXPECT_EQ(&PTestManager::Inst(), &manager);

  engine().scenes().LoadScene("Empty");
  Frames(1);
  EXPECT_EQ(&PTestManager::Inst(), &manager);
}

TEST_F(GSingletonMonoTest, ADestroyedInstanceIsReplacedByOneFoundInTheScene) {
  PTestManager::Inst();
  world().Destroy(PTestManager::Inst().gameObject());
  engine().scenes().LoadScene("WithManager");
  Frames(1);
  // The scene's manager is already there, but it becomes the instance only when Inst() looks for
  // it.
  EXPECT_FALSE(PTestManager::IsValid());
  EXPECT_EQ(PTestManager::Inst().gameObject().name(), "SceneManagerObject");
}

TEST_F(GSingletonMonoTest, ASecondManagerThatAwakesIsRemovedBeforeItsFirstUpdate) {
  PTestManager& first = PTestManager::Inst();
  platform::DebugLogCapture log;
  engine().scenes().LoadScene("WithManager");
  Frames(3);
  EXPECT_TRUE(log.Contains("A second PTestManager"));
  EXPECT_EQ(world().FindComponents<PTestManager>().size(), 1u);
  EXPECT_EQ(&PTestManager::Inst(), &first);
  // The first manager runs on through the scene change: three frames, three updates.
  EXPECT_EQ(first.updates, 3);
}

}  // namespace

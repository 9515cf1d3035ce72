/*
 * Exercises the prefab pool through one registered template. Add hands out an inactive instance
 * under the given parent, Delete parks it beneath the pool's own object, and the next Add for that
 * path takes the instance parked longest. Comparing pointers shows whether an instance was reused
 * or newly made. Parked instances outlive a scene load, while those placed under a scene object
 * die with it.
 */
#include <gtest/gtest.h>

#include "framework/GPoolManager.h"
#include "framework/GPoolResID.h"
#include "platform/DebugLog.h"
#include "support/EngineFixture.h"

using platform::GameObject;
using platform::Ref;

namespace {

constexpr const char* kPath = "Prefabs/Fx/Fx-Test";

class GPoolManagerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    engine().templates().Register(kPath, [](GameObject& root) { root.transform(); });
    engine().scenes().Register("Level", [](platform::World& w) { w.Create("Board"); });
    LoadLevel();
  }
  void LoadLevel() {
    engine().scenes().LoadScene("Level");
    Frames(1);
  }
  GPoolManager& pool() { return GPoolManager::Inst(); }
  // Looked up on each call, because a level load replaces the board and a kept pointer would
  // dangle.
  GameObject* board() { return world().Find("Board"); }
};

TEST_F(GPoolManagerTest, InstancesComeBackFirstInFirstOutWithTheirPoseReset) {
  GameObject* a = pool().Add(kPath, board());
  GameObject* b = pool().Add(kPath, board());
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b) << "two takes without a return make two instances";
  EXPECT_FALSE(a->activeSelf()) << "handed out inactive";
  EXPECT_EQ(a->parent(), board());
  EXPECT_EQ(a->name(), "Fx-Test(Clone)");
  EXPECT_EQ(a->GetComponent<GPoolResID>()->id, kPath);

  // Every part of the pose is moved off its default, so that the reset on the next take can be
  // seen.
  a->SetActive(true);
  a->transform().SetLocalPosition({5, 6, 7});
  a->transform().SetLocalScale({2, 2, 2});
  a->transform().SetLocalRotation(90);
  pool().Delete(*a);
  pool().Delete(*b);
  EXPECT_EQ(a->parent(), &pool().gameObject());
  EXPECT_FALSE(a->activeSelf());

  EXPECT_EQ(pool().Add(kPath, board()), a) << "the one given back first";
  EXPECT_EQ(a->transform().localPosition(), (platform::Vec3{}));
  EXPECT_EQ(a->transform().localScale(), platform::Vec3::One());
  EXPECT_EQ(a->transform().localRotation(), 0);
  EXPECT_EQ(pool().Add(kPath, board()), b);
  GameObject* c = pool().Add(kPath, nullptr);
  EXPECT_TRUE(c != a && c != b);
  EXPECT_EQ(c->parent(), nullptr);
}

TEST_F(GPoolManagerTest, ParkedInstancesSurviveASceneChangeAndDestroyedOnesAreSkipped) {
  GameObject* parked = pool().Add(kPath, board());
  GameObject* lost = pool().Add(kPath, board());
  GameObject* out = pool().Add(kPath, board());
  // Returned before the other one, so the destroyed instance stands at the front of the queue and
  // Add has to step over it.
  pool().Delete(*lost);
  pool().Delete(*parked);
  world().Destroy(*lost);  // gone while parked
  // The handle turns false once its object is destroyed; the raw pointer could not tell.
  Ref<GameObject> outHandle = out;
  LoadLevel();
  EXPECT_FALSE(outHandle) << "an instance that is out dies with its scene";

  EXPECT_EQ(pool().Add(kPath, board()), parked);
  GameObject* fresh = pool().Add(kPath, board());
  EXPECT_NE(fresh, nullptr);
  // Not compared with the destroyed instance, whose address may have been used again.
  EXPECT_NE(fresh, parked);
}

TEST_F(GPoolManagerTest, ADoubleReturnParksTheInstanceOnce) {
  GameObject* a = pool().Add(kPath, board());
  platform::DebugLogCapture log;
  pool().Delete(*a);
  pool().Delete(*a);
  EXPECT_TRUE(log.Contains("already back in its pool"));
  EXPECT_EQ(pool().Add(kPath, board()), a);
  EXPECT_NE(pool().Add(kPath, board()), a) << "handed to one caller only";
}

TEST_F(GPoolManagerTest, MissingTemplatesAndForeignObjectsAreReportedAndLeftAlone) {
  platform::DebugLogCapture log;
  EXPECT_EQ(pool().Add("Prefabs/Fx/Nothing", board()), nullptr);
  EXPECT_TRUE(log.Contains("Prefabs/Fx/Nothing"));

  GameObject& foreign = world().Create("Foreign", board());
  pool().Delete(foreign);
  EXPECT_TRUE(log.Contains("'Board/Foreign' was not made by the pool"));
  EXPECT_TRUE(foreign.activeSelf());
  EXPECT_EQ(foreign.parent(), board());
}

TEST_F(GPoolManagerTest, PreLoadParksReadyInstances) {
  // With p1 and p2 parked, the first take gives p1; returning it makes the order p2, p1, so the
  // next take gives p2.
  pool().PreLoad(kPath, 2);
  GameObject* first = pool().Add(kPath, board());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetComponent<GPoolResID>()->id, kPath);
  pool().Delete(*first);
  GameObject* second = pool().Add(kPath, board());
  EXPECT_NE(second, first) << "the second preloaded one is older than the one just returned";
}

}  // namespace

/*
 * Runs game objects and components through their lifecycle in a real world that is advanced frame
 * by frame. Probe components append entries such as "A:Awake" to a shared journal, so a test can
 * compare the whole sequence of callbacks, while updates are counted on the probe itself. The
 * tests cover deferred destruction, activation through the hierarchy, construction brackets,
 * templates and messages.
 */
#include <gtest/gtest.h>

#include "platform/DebugLog.h"
#include "support/EngineFixture.h"

using platform::GameObject;
using platform::Ref;
using testing_support::Probe;

namespace {

class LifecycleTest : public testing_support::EngineFixture {
 protected:
  // Shared by all probes of a test, so its order shows how callbacks of different objects
  // interleave.
  std::vector<std::string> journal;
};

TEST_F(LifecycleTest, CallbacksRunInOrderAndDestroyWaitsForTheEndOfTheFrame) {
  GameObject& object = world().Create("A");
  Probe& probe = object.AddComponent<Probe>(journal, "A");
  // The object is already active, so Awake and OnEnable run within AddComponent; Start waits for
  // the first frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"A:Awake", "A:OnEnable"}));

  Frames(1);
  EXPECT_EQ(journal.back(), "A:Start");
  EXPECT_EQ(probe.updates, 1);

  // Taken before the destroy, because the plain references must not be used once the frame has
  // ended. A Ref turns false when its target is gone.
  Ref<GameObject> handle = object;
  Ref<Probe> probeHandle = probe;
  world().Destroy(object);
  EXPECT_TRUE(handle) << "destroy is deferred to the end of the frame";
  EXPECT_EQ(journal.back(), "A:Start");

  Frames(1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(probeHandle);
  EXPECT_EQ(journal, (std::vector<std::string>{"A:Awake", "A:OnEnable", "A:Start", "A:OnDisable",
                                               "A:OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectsAwakeWhenFirstActivatedAndGetNoUpdates) {
  GameObject& parent = world().Create("Parent");
  GameObject& child = world().Create("Child", &parent);
  parent.SetActive(false);
  // The child itself was not deactivated; its inactive parent is enough to hold back Awake.
  Probe& probe = child.AddComponent<Probe>(journal, "C");
  Frames(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.SetActive(true);
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"C:Awake", "C:OnEnable", "C:Start"}));
  EXPECT_EQ(probe.updates, 1);

  // Switching off and on again repeats OnDisable and OnEnable, but neither Awake nor Start.
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"C:Awake", "C:OnEnable", "C:Start", "C:OnDisable",
                                               "C:OnEnable"}));
}

// Notes whether its object's child was already active when it woke up.
class ChildWatcher : public platform::Component {
 public:
  bool childActiveAtAwake = false;

 protected:
  // Needs a child at index 0 by the time Awake runs, so the test creates the child before it
  // activates the parent.
  void Awake() override { childActiveAtAwake = gameObject().child(0).activeInHierarchy(); }
};

TEST_F(LifecycleTest, ACallbackSeesTheWholeSubtreeAlreadyActive) {
  GameObject& parent = world().Create("Parent");
  parent.SetActive(false);
  world().Create("Child", &parent);
  ChildWatcher& watcher = parent.AddComponent<ChildWatcher>();
  // The whole subtree must be marked active before the first callback runs. Activating object by
  // object would let the parent wake while its child is still inactive.
  parent.SetActive(true);
  EXPECT_TRUE(watcher.childActiveAtAwake);
}

TEST_F(LifecycleTest, DisabledComponentAwakesButIsNotEnabledOrUpdated) {
  GameObject& object = world().Create("A");
  // Construction holds back Awake and OnEnable, which leaves room to disable the probe first.
  // Without it, AddComponent would enable the probe at once.
  world().BeginConstruction();
  Probe& probe = object.AddComponent<Probe>(journal, "A");
  probe.SetEnabled(false);
  world().EndConstruction();
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"A:Awake"}));
  EXPECT_EQ(probe.updates, 0);
}

TEST_F(LifecycleTest, ConstructionDefersAwakeUntilTheWholeTemplateIsBuilt) {
  engine().templates().Register("Prefabs/Thing", [this](GameObject& root) {
    root.AddComponent<Probe>(journal, "root");
    // This entry comes after the root's AddComponent but ahead of root:Awake in the journal, which
    // proves the deferral.
    journal.push_back("built child");
    world().Create("Child", &root).AddComponent<Probe>(journal, "child");
  });
  GameObject* instance = engine().templates().Instantiate(world(), "Prefabs/Thing");
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->name(), "Thing(Clone)");
  EXPECT_EQ(journal, (std::vector<std::string>{"built child", "root:Awake", "root:OnEnable",
                                               "child:Awake", "child:OnEnable"}));

  platform::DebugLogCapture log;
  EXPECT_EQ(engine().templates().Instantiate(world(), "Prefabs/Missing"), nullptr);
  EXPECT_TRUE(log.Contains("Prefabs/Missing"));
}

TEST_F(LifecycleTest, DestroyingAParentWithItsChildTearsDownEachOnce) {
  GameObject& parent = world().Create("P");
  GameObject& child = world().Create("C", &parent);
  parent.AddComponent<Probe>(journal, "P");
  child.AddComponent<Probe>(journal, "C");
  journal.clear();
  // The child is destroyed on its own and again through its parent, yet it must be torn down once.
  // The expected order is parent before child, with both OnDisable calls ahead of the first
  // OnDestroy.
  world().Destroy(child);
  world().Destroy(parent);
  Frames(1);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"P:OnDisable", "C:OnDisable", "P:OnDestroy", "C:OnDestroy"}));
  EXPECT_EQ(world().rootCount(), 0u);
}

TEST_F(LifecycleTest, MessagesReachEveryHandlerAndAMissingReceiverIsLogged) {
  GameObject& object = world().Create("Popup");
  int closes = 0;
  // Both probes register the same message on one object, so a single send must raise the counter
  // to 2.
  object.AddComponent<Probe>(journal, "a").RegisterMessage("OnClose", [&] { ++closes; });
  object.AddComponent<Probe>(journal, "b").RegisterMessage("OnClose", [&] { ++closes; });
  object.SendMessage("OnClose");
  EXPECT_EQ(closes, 2);

  platform::DebugLogCapture log;
  object.SendMessage("OnNo");
  EXPECT_TRUE(log.Contains("SendMessage OnNo has no receiver!"));
}

}  // namespace

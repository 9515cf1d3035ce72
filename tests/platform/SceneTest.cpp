/*
 * Checks scene loading, object lookup and the order of component callbacks. A load is only
 * requested by LoadScene and takes effect at the end of the frame, when the old scene is torn
 * down, listeners are told and the registered builder fills the world. Builders, listeners and
 * probes all write into one journal, so its order shows how these steps follow each other.
 */
#include <gtest/gtest.h>

#include "platform/DebugLog.h"
#include "support/EngineFixture.h"

using platform::GameObject;
using platform::Ref;
using platform::World;
using testing_support::Probe;

namespace {

class SceneTest : public testing_support::EngineFixture {
 protected:
  // Probes are handed this journal when they are created, and tests clear it to look at a single
  // transition.
  std::vector<std::string> journal;

  void SetUp() override {
    // Registering only stores the builder; it runs when a load of that name takes effect.
    engine().scenes().Register("One", [this](World& w) {
      journal.push_back("build One");
      w.Create("OneRoot").AddComponent<Probe>(journal, "one");
    });
    engine().scenes().Register("Two", [this](World& w) {
      journal.push_back("build Two");
      w.Create("TwoRoot").AddComponent<Probe>(journal, "two");
    });
  }
};

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrameAndTearsTheOldSceneDownFirst) {
  engine().scenes().LoadScene("One");
  EXPECT_TRUE(journal.empty());
  Frames(1);
  EXPECT_EQ(engine().scenes().activeScene(), "One");
  // Start comes one frame after the scene is built, so this frame gets it out of the way before
  // the journal is cleared.
  Frames(1);
  journal.clear();

  engine().scenes().LoadScene("Two");
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"one:OnDisable", "one:OnDestroy", "build Two",
                                               "two:Awake", "two:OnEnable"}));
  Frames(1);
  EXPECT_EQ(journal.back(), "two:Start");
  EXPECT_EQ(world().Find("OneRoot"), nullptr);
}

TEST_F(SceneTest, ListenersHearOfALoadAfterTheOldSceneIsGoneAndBeforeTheNewOneIsBuilt) {
  engine().scenes().AddSceneChangeListener(
      [this](std::string_view next) { journal.push_back("change to " + std::string(next)); });
  engine().scenes().LoadScene("One");
  Frames(2);
  journal.clear();

  engine().scenes().LoadScene("Two");
  EXPECT_TRUE(journal.empty()) << "nothing is heard before the load takes effect";
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"one:OnDisable", "one:OnDestroy", "change to Two",
                                               "build Two", "two:Awake", "two:OnEnable"}));
}

TEST_F(SceneTest, KeptRootsSurviveALoadAndKeepingBelowTheRootIsRefused) {
  GameObject& kept = world().Create("Manager");
  GameObject& parent = world().Create("Parent");
  GameObject& child = world().Create("Child", &parent);
  world().KeepAcrossLoads(kept);
  platform::DebugLogCapture log;
  // Only root objects can be kept, so the call logs an error and the child goes with its parent at
  // the next load.
  world().KeepAcrossLoads(child);
  EXPECT_TRUE(log.Contains("root objects"));

  // Handles are used because the reference to the child is no longer valid after the load.
  Ref<GameObject> keptHandle = kept;
  Ref<GameObject> childHandle = child;
  engine().scenes().LoadScene("One");
  Frames(1);
  EXPECT_TRUE(keptHandle);
  EXPECT_FALSE(childHandle);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndChangesNothing) {
  engine().scenes().LoadScene("One");
  Frames(1);
  platform::DebugLogCapture log;
  // The name is unknown, so the current scene must not be torn down for a load that cannot be
  // carried out.
  engine().scenes().LoadScene("Nowhere");
  Frames(1);
  EXPECT_TRUE(log.Contains("Nowhere"));
  EXPECT_EQ(engine().scenes().activeScene(), "One");
}

TEST_F(SceneTest, FindingByRootedPartialAndRelativePaths) {
  GameObject& ui = world().Create("UI Root (2D)");
  GameObject& layer = world().Create("Panel (Popup)", &ui);
  GameObject& popup = world().Create("Popup", &layer);
  GameObject& hidden = world().Create("Hidden", &popup);
  hidden.SetActive(false);
  world().Create("Popup");  // a root with the same name

  // A leading slash ties the path to a root object; without it the path may begin at any level, as
  // the next lookup shows.
  EXPECT_EQ(world().Find("/UI Root (2D)/Panel (Popup)/Popup"), &popup);
  EXPECT_EQ(world().Find("Panel (Popup)/Popup"), &popup);
  EXPECT_EQ(world().Find("/Panel (Popup)/Popup"), nullptr) << "not a root";
  EXPECT_EQ(world().Find("Popup/Hidden"), nullptr) << "inactive objects are not found";
  // Finding from an object starts at its children and includes inactive ones, unlike finding from
  // the world.
  EXPECT_EQ(ui.Find("Panel (Popup)/Popup/Hidden"), &hidden) << "relative finding sees inactive";
  EXPECT_EQ(ui.Find("Panel (Popup)/Nothing"), nullptr);
  // Two objects have this name, and the nested one, created first, is expected.
  EXPECT_EQ(world().FindByName("Popup"), &popup);
  // The path comes without the leading slash that a rooted lookup takes.
  EXPECT_EQ(hidden.Path(), "UI Root (2D)/Panel (Popup)/Popup/Hidden");
}

TEST_F(SceneTest, FindComponentSkipsInactiveObjects) {
  GameObject& off = world().Create("Off");
  off.AddComponent<Probe>(journal, "off");
  off.SetActive(false);
  GameObject& on = world().Create("On");
  Probe& wanted = on.AddComponent<Probe>(journal, "on");
  EXPECT_EQ(world().FindComponent<Probe>(), &wanted);
  // The probe on the inactive object must be left out of the list too, not only passed over by the
  // single lookup.
  EXPECT_EQ(world().FindComponents<Probe>().size(), 1u);
}

TEST_F(SceneTest, TimeScaleTwoRunsTwiceTheFixedStepsPerFrameTime) {
  for (float speed : {1.0f, 2.0f}) {
    engine().time().SetTimeScale(speed);
    // The step count is cumulative, so each speed is measured as a difference. Sixty frames are
    // one second: 50 fixed steps at normal speed and 100 at double.
    const std::int64_t before = engine().time().fixedStepCount();
    Frames(60);
    EXPECT_EQ(engine().time().fixedStepCount() - before, static_cast<std::int64_t>(50 * speed));
  }
}

TEST_F(SceneTest, FixedStepsRunBeforeUpdatesAndStartBeforeBoth) {
  GameObject& object = world().Create("A");
  Probe& probe = object.AddComponent<Probe>(journal, "A");
  // Runs a fixed step without a frame update, so Start has to be triggered by the fixed step
  // itself.
  backend().StepFixed();
  EXPECT_EQ(journal.back(), "A:Start");
  EXPECT_EQ(probe.fixedUpdates, 1);
  EXPECT_EQ(probe.updates, 0);
}

}  // namespace

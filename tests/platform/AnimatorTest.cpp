/*
 * Plays clips on an Animator with three states and checks which state it is in, how far that has
 * run and when its events arrive. SetUp adds the clips, then the transitions between them, and one
 * frame puts the animator in Idle. Tests set a trigger, boolean or integer and run frames before
 * they look at the state. Events reach the EventLog on the same object as messages.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/DebugLog.h"
#include "support/EngineFixture.h"

using platform::AnimationClip;
using platform::Animator;
using platform::AnimatorTransition;
using platform::GameObject;

namespace {

// Notes the game time of every animation event its object receives.
class EventLog : public platform::Component {
 public:
  // Each event name gets its own handler; the time is read inside it, so an entry holds the moment
  // of delivery.
  explicit EventLog(const platform::GameTime& time) : m_time(time) {
    for (const char* name : {"OnHit", "OnEnd", "OnLoop"}) {
      RegisterMessage(name, [this, name] { events.push_back({name, m_time.time()}); });
    }
  }
  std::vector<std::pair<std::string, double>> events;

 private:
  const platform::GameTime& m_time;
};

class AnimatorTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    GameObject& object = world().Create("Fx");
    log = &object.AddComponent<EventLog>(engine().time());
    animator = &object.AddComponent<Animator>();
    animator->AddClip(AnimationClip{"Idle", 1, true, {}, {}});
    animator->AddClip(
        AnimationClip{"Blast", 1, false, {{0.25f, "OnHit", {}}, {1, "OnEnd", {}}}, "Idle"});
    animator->AddClip(AnimationClip{"Spin", 0.5f, true, {{0.1f, "OnLoop", {}}}, {}});
    // Shot is taken from Idle and from Blast itself, with a blend of 0.1 s.
    animator->AddTransition(
        AnimatorTransition{"", "Blast", AnimatorTransition::Condition::Trigger, "Shot", 1, 0.1f});
    animator->AddTransition(
        AnimatorTransition{"Idle", "Spin", AnimatorTransition::Condition::Bool, "Spinning", 1, 0});
    animator->AddTransition(
        AnimatorTransition{"Spin", "Idle", AnimatorTransition::Condition::Bool, "Spinning", 0, 0});
    animator->AddTransition(
        AnimatorTransition{"Idle", "Blast", AnimatorTransition::Condition::Int, "Level", 3, 0});
    Frames(1);  // restarts it in its first state
  }

  EventLog* log = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EventsFireAtTheirDeclaredTimesInGameTimeAtEverySpeed) {
  for (const float scale : {1.0f, 2.0f}) {
    engine().time().SetTimeScale(scale);
    log->events.clear();
    animator->SetTrigger("Shot");
    const double start = engine().time().time();
    // Counted in game time, so 1.2 s covers the whole 1 s clip at either speed and leaves about
    // 0.2 s in Idle.
    backend().StepSeconds(1.2);
    ASSERT_EQ(log->events.size(), 2u) << "scale " << scale;
    // An event is delivered on a frame, and a frame is scale / 60 s of game time: at speed 2 it
    // may be 0.033 s off.
    const double frame = scale / 60.0;
    EXPECT_EQ(log->events[0].first, "OnHit");
    EXPECT_NEAR(log->events[0].second - start, 0.25, frame + 1e-6) << "scale " << scale;
    EXPECT_EQ(log->events[1].first, "OnEnd");
    EXPECT_NEAR(log->events[1].second - start, 1.0, frame + 1e-6) << "scale " << scale;
    EXPECT_TRUE(animator->IsInState("Idle")) << "a clip that ends goes on to its next state";
  }
}

TEST_F(AnimatorTest, NormalisedTimeAndTransitionFollowTheState) {
  animator->SetTrigger("Shot");
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Blast"));
  EXPECT_TRUE(animator->IsInTransition());
  backend().StepSeconds(0.5);
  EXPECT_FALSE(animator->IsInTransition());
  // Blast lasts 1 s, so normalised time equals seconds: the one frame above plus half a second,
  // about 0.517.
  EXPECT_NEAR(animator->normalizedTime(), 0.5 + 1 / 60.0, 0.02);
  animator->SetTrigger("Shot");
  Frames(1);
  EXPECT_NEAR(animator->normalizedTime(), 1 / 60.0, 1e-4) << "a trigger restarts the state";
}

TEST_F(AnimatorTest, BooleansAndIntegersMoveBetweenStatesWhileTheyHold) {
  animator->SetBool("Spinning", true);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Spin"));
  Frames(5);
  EXPECT_TRUE(animator->IsInState("Spin")) << "a held boolean does not restart the state";
  animator->SetBool("Spinning", false);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetInteger("Level", 2);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetInteger("Level", 3);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Blast"));
}

TEST_F(AnimatorTest, ALoopFiresItsEventOncePerRunEvenInLongFrames) {
  // Spinning must be true, or the condition for going back to Idle would hold while the clip
  // advances.
  animator->SetBool("Spinning", true);
  animator->Play("Spin");
  animator->Advance(1.2f);  // two runs and a bit: 0.1 and 0.6 passed; 1.1 too
  EXPECT_EQ(log->events.size(), 3u);
  // Now at 1.25 s; the next event is due at 1.6 s, which the step to 1.65 s passes.
  animator->Advance(0.05f);
  EXPECT_EQ(log->events.size(), 3u);
  animator->Advance(0.4f);
  EXPECT_EQ(log->events.size(), 4u);
}

TEST_F(AnimatorTest, AHiddenAnimatorStandsStillAndRestartsWhenShownAgain) {
  animator->SetBool("Spinning", true);
  // Two frames are 0.033 s, short of the OnLoop at 0.1 s, so an event in the log could only come
  // from the hidden time.
  Frames(2);
  animator->gameObject().SetActive(false);
  Frames(60);
  EXPECT_TRUE(log->events.empty());
  animator->gameObject().SetActive(true);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_FALSE(animator->GetBool("Spinning"));

  platform::DebugLogCapture capture;
  animator->Play("Nowhere");
  EXPECT_TRUE(capture.Contains("has no state Nowhere"));
}

}  // namespace

/*
 * Starts tweens on a game object and moves time forward by hand to check the value midway and at
 * the end. StepSeconds drives the engine, while the ping-pong test calls Advance directly. The
 * last test steps a particle effect through its duration in the same way.
 */
#include <gtest/gtest.h>

#include "platform/ParticleEffect.h"
#include "platform/Sprite.h"
#include "platform/Tween.h"
#include "support/EngineFixture.h"

using platform::GameObject;
using platform::Tween;

namespace {

class TweenTest : public testing_support::EngineFixture {
 protected:
  // Initialised before SetUp runs, so world() must already work once the base class is
  // constructed.
  GameObject& object = world().Create("Icon");
};

TEST_F(TweenTest, AOneShotTweenEndsOnItsValueAndCallsBackOnce) {
  int finished = 0;
  Tween& tween = Tween::Begin(object, Tween::Property::Position, 0.5f, platform::Vec3{70, -140, 0});
  tween.onFinished = [&] { ++finished; };
  backend().StepSeconds(0.25);
  EXPECT_NEAR(object.transform().localPosition().x, 35, 2.5);
  // Runs well past the 0.5 s duration, so the exact comparison below shows that the value stops on
  // its target.
  backend().StepSeconds(1);
  EXPECT_EQ(object.transform().localPosition(), (platform::Vec3{70, -140, 0}));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tween.isPlaying());
}

TEST_F(TweenTest, TheGameSpeedAndTheDelayApply) {
  engine().time().SetTimeScale(2);
  int finished = 0;
  Tween& tween = Tween::Begin(object, Tween::Property::Scale, 1, platform::Vec3{2, 2, 2});
  tween.delay = 0.5f;
  tween.Play();
  tween.onFinished = [&] { ++finished; };
  backend().StepSeconds(0.45);
  EXPECT_EQ(object.transform().localScale(), platform::Vec3::One()) << "still waiting";
  backend().StepSeconds(1.1);
  EXPECT_EQ(finished, 1) << "1.5 s of game time in 0.75 s of frames";
}

TEST_F(TweenTest, WidgetPropertiesAreTweenedAndANewBeginReplacesTheRunningOne) {
  platform::Sprite& sprite = object.AddComponent<platform::Sprite>();
  Tween::Begin(object, Tween::Property::Alpha, 0.2f, 0.0f);
  Tween::Begin(object, Tween::Property::Height, 0.2f, 40.0f);
  GameObject& tinted = world().Create("Tinted");
  platform::Sprite& tint = tinted.AddComponent<platform::Sprite>();
  Tween::Begin(tinted, Tween::Property::Color, 0.2f, platform::Color{1, 0, 0, 0.5f});
  backend().StepSeconds(0.1);
  // Halfway through the first fade from 1 to 0, so the new tween must take about 0.5 as its start.
  Tween& again = Tween::Begin(object, Tween::Property::Alpha, 0.2f, 1.0f);
  EXPECT_NEAR(again.from.x, 0.5f, 0.1f) << "starts from where the alpha stands";
  backend().StepSeconds(0.5);
  EXPECT_EQ(sprite.alpha(), 1);
  EXPECT_EQ(sprite.height, 40);
  EXPECT_EQ(tint.color, (platform::Color{1, 0, 0, 0.5f}));
  // The sprite, the alpha tween and the height tween make three; a leftover first alpha tween
  // would make four.
  EXPECT_EQ(object.componentCount(), 3u) << "one tween per property";
}

TEST_F(TweenTest, APingPongGoesThereAndBack) {
  Tween& tween = Tween::Begin(object, Tween::Property::Position, 1, platform::Vec3{10, 0, 0});
  tween.style = Tween::Style::PingPong;
  // One second reaches 10 and the other half second comes back to 5; 0.4 s more leaves 1.
  tween.Advance(1.5f);
  EXPECT_NEAR(object.transform().localPosition().x, 5, 1e-4);
  tween.Advance(0.4f);
  EXPECT_NEAR(object.transform().localPosition().x, 1, 1e-4);
  EXPECT_TRUE(tween.isPlaying());
}

TEST_F(TweenTest, AParticleEffectStopsAfterItsDurationEachTimeItIsShown) {
  platform::ParticleEffect& fx = object.AddComponent<platform::ParticleEffect>();
  fx.duration = 0.5f;
  // Switching off and on restarts the effect, here after its duration is set.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_FALSE(fx.isStopped());
  backend().StepSeconds(0.4);
  EXPECT_FALSE(fx.isStopped());
  backend().StepSeconds(0.15);
  EXPECT_TRUE(fx.isStopped());
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_FALSE(fx.isStopped());
}

}  // namespace

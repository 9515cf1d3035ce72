/*
 * Loads a small clip table, plays sources from it and steps frames to see when they stop. Clip
 * lengths are real seconds while StepSeconds counts game time, so a changed time scale has to be
 * worked into the waits. Starting one music source stops the other, but leaves a source on the
 * default channel alone.
 */
#include <gtest/gtest.h>

#include "platform/AudioSource.h"
#include "platform/ClickSound.h"
#include "platform/DebugLog.h"
#include "platform/HitArea.h"
#include "support/EngineFixture.h"

using platform::AudioSource;
using platform::GameObject;

namespace {

class AudioTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    engine().audio().clips().Load(
        "path,length\n"
        "Sounds/Short,0.5\n"
        "Sounds/Silent,0\n"
        "Sounds/Bgm/A,10\n"
        "Sounds/Bgm/B,10\n");
  }
  AudioSource& Source(const char* clip, AudioSource::Channel channel = {}) {
    AudioSource& source = world().Create(clip).AddComponent<AudioSource>();
    source.clip = engine().audio().clips().Find(clip);
    source.channel = channel;
    return source;
  }
};

TEST_F(AudioTest, TheClipTableGivesLengthsAndReportsBadRowsAndMissingClips) {
  platform::DebugLogCapture log;
  // The header is row 1, so the bad rows are 2 to 4: a length that is no number, an empty path and
  // a negative length.
  engine().audio().clips().Load("path,length\nSounds/Bad,long\n,1\nSounds/Neg,-1\n");
  EXPECT_TRUE(log.Contains("bad row 2"));
  EXPECT_TRUE(log.Contains("bad row 3"));
  EXPECT_TRUE(log.Contains("bad row 4"));
  EXPECT_EQ(engine().audio().clips().Find("Sounds/Bad"), nullptr);
  EXPECT_TRUE(log.Contains("Audio clip not found: Sounds/Bad"));

  const platform::AudioClip* shipped = engine().audio().clips().Find("Sounds/Bgm/Bgm(InGame)");
  ASSERT_NE(shipped, nullptr) << "the shipped table is read too";
  EXPECT_EQ(shipped->name(), "Bgm(InGame)");
  // Load adds to the table: the clip from SetUp is still there after the second call.
  EXPECT_EQ(engine().audio().clips().Find("Sounds/Short")->length(), 0.5f);
}

TEST_F(AudioTest, AOneShotStopsAtItsEndInRealTimeAndALoopGoesOn) {
  engine().time().SetTimeScale(2);  // 0.5 s of sound lasts 1 s of game time
  AudioSource& once = Source("Sounds/Short");
  AudioSource& loop = Source("Sounds/Short");
  loop.loop = true;
  once.Play();
  loop.Play();
  backend().StepSeconds(0.9);
  EXPECT_TRUE(once.isPlaying());
  // 1.1 s of game time at speed 2 is 0.55 s of sound: past the end of the one shot, while the loop
  // has wrapped to about 0.05 s.
  backend().StepSeconds(0.2);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_TRUE(loop.isPlaying());
  EXPECT_LT(loop.time(), 0.5f);

  loop.Pause();
  EXPECT_FALSE(loop.isPlaying());
  // Resumed first, since a paused source already reports not playing and the check on hiding would
  // prove nothing.
  loop.UnPause();
  loop.gameObject().SetActive(false);
  EXPECT_FALSE(loop.isPlaying()) << "a hidden source stops";
}

TEST_F(AudioTest, OneMusicPlaysAtATime) {
  AudioSource& a = Source("Sounds/Bgm/A", AudioSource::Channel::Music);
  AudioSource& b = Source("Sounds/Bgm/B", AudioSource::Channel::Music);
  AudioSource& effect = Source("Sounds/Short");
  effect.loop = true;
  a.Play();
  effect.Play();
  b.Play();
  EXPECT_FALSE(a.isPlaying());
  EXPECT_TRUE(b.isPlaying());
  EXPECT_TRUE(effect.isPlaying());
}

TEST_F(AudioTest, AClickPlaysTheButtonsSoundOnceAtItsVolume) {
  GameObject& button = world().Create("Button");
  button.AddComponent<platform::HitArea>();
  button.AddComponent<platform::ClickSound>("Sounds/Short", 0.5f);
  // The button stands at the origin, where the click lands; the queued touch is handled in the
  // next frame.
  engine().input().Queue({platform::Input::TouchKind::Click, {0, 0}, {}});
  Frames(1);
  const auto& shots = engine().audio().oneShots();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].clip->path(), "Sounds/Short");
  EXPECT_EQ(shots[0].volume, 0.5f);
  backend().StepSeconds(0.5);
  EXPECT_TRUE(engine().audio().oneShots().empty());
}

}  // namespace
